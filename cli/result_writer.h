#pragma once

#include "cli/json_writer.h"
#include "cli/terminal_stream.h"

#include <QByteArray>
#include <QStringList>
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
    TerminalStream& m_out;
    bool m_incomplete = false;
    QStringList m_complaints;
    bool m_json;
    bool m_first_block = true;
    QByteArray m_line;
};

} // namespace ipv4::cli
