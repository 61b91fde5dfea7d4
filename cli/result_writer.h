#pragma once

#include "cli/json_writer.h"
#include "cli/terminal_stream.h"

#include <QByteArray>
#include <QStringView>

namespace ipv4::cli {

// Where a subcommand writes its results: text blocks separated by one
// blank line, or with --json one JSON object per line (JSON Lines).
class ResultWriter
{
public:
    ResultWriter(TerminalStream& out, bool json) : m_out(out), m_json(json) {}

    bool json() const { return m_json; }

    // One result as text: whole lines, each ended by "\n".
    void text_block(QStringView lines);

    // One result as a JSON object: `fill` writes its members.
    template <typename Fill>
    void json_object(Fill&& fill)
    {
        JsonWriter writer(m_line);
        writer.begin_object();
        fill(writer);
        writer.end_object();
        m_line.append('\n');
        m_out.write(m_line);
        m_line.resize(0); // keeps the capacity for the next line
    }

private:
    TerminalStream& m_out;
    bool m_json;
    bool m_first_block = true;
    QByteArray m_line;
};

} // namespace ipv4::cli
