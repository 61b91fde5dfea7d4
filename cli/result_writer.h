#pragma once

#include "cli/json_writer.h"

#include <QByteArray>
#include <QStringView>

namespace ipv4::cli {

// Where a subcommand writes its results: text blocks separated by one
// blank line, or with --json one JSON object per line (JSON Lines), as
// UTF-8 bytes appended to a buffer that the frame writes out.
class ResultWriter
{
public:
    // `separate_every_block`: a blank line before every text block, the
    // first one too (a batch's worker cannot know whether a block comes
    // first; the frame drops the very first one).
    ResultWriter(QByteArray& sink, bool json, bool separate_every_block = false)
        : m_sink(sink), m_json(json), m_separate(separate_every_block)
    {
    }

    bool json() const { return m_json; }

    // One result as text: whole lines, each ended by "\n".
    void text_block(QStringView lines);

    // One result as a JSON object: `fill` writes its members.
    template <typename Fill>
    void json_object(Fill&& fill)
    {
        JsonWriter writer(m_sink);
        writer.begin_object();
        fill(writer);
        writer.end_object();
        m_sink.append('\n');
    }

private:
    QByteArray& m_sink;
    bool m_json;
    bool m_separate;
};

} // namespace ipv4::cli
