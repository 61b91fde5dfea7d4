#pragma once

#include "cli/json_writer.h"

#include <QByteArray>
#include <QStringList>
#include <QStringView>

namespace netcalc::cli {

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

    // One result as text handed over in pieces, each whole lines ended by
    // "\n" (a report too long to hold twice): `fill` is given a function
    // that takes each piece.
    template <typename Fill>
    void text_block_in_pieces(Fill&& fill)
    {
        begin_text_block();
        fill([this](QStringView piece) { append_text(piece); });
    }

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

    // The result was written but is not whole (a subcommand that plans
    // from several lines, some of them bad): the run ends with status 1 and
    // the complaints, one line each, go to the standard error after it.
    void incomplete(const QStringList& complaints)
    {
        m_incomplete = true;
        m_complaints.append(complaints);
    }
    bool is_incomplete() const { return m_incomplete; }
    const QStringList& complaints() const { return m_complaints; }

private:
    void begin_text_block();           // the blank line that separates blocks
    void append_text(QStringView text); // as UTF-8 at the sink's end

    QByteArray& m_sink;
    bool m_incomplete = false;
    QStringList m_complaints;
    bool m_json;
    bool m_separate;
};

} // namespace netcalc::cli
