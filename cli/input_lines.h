#pragma once

#include "cli/line_reader.h"
#include "core/address/address_items.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace netcalc::cli {

// The lines of a subcommand's input, numbered from 1: its operands, one a
// line, or the standard input read in constant memory. A line over
// LineReader::longest_line bytes is a bad line of the input itself: it is
// given as an empty line (so the numbers of the others stay) and listed in
// too_long().
class InputLines
{
public:
    // The operands; none, or "-" alone, means the standard input.
    explicit InputLines(const QStringList& operands);
    // The lines `source` gives (a file's), read in constant memory.
    explicit InputLines(LineReader::Source source);

    // The next line, or nothing at the end.
    std::optional<QString> next();

    // True when the lines come from a stream (the standard input, a file),
    // not from the operands.
    bool reads_a_stream() const { return m_from_input; }

    // The lines too long to read, in order: at most `listed_limit` listed,
    // too_long_count() counts them all.
    static constexpr std::size_t listed_limit = 10000;
    const std::vector<address::BadLine>& too_long() const { return m_too_long; }
    qint64 too_long_count() const { return m_too_long_count; }

    // The reason a too-long line is given.
    static QString too_long_reason();

private:
    QStringList m_operands;
    bool m_from_input;
    std::optional<LineReader> m_reader;
    qint64 m_number = 0;
    std::vector<address::BadLine> m_too_long;
    qint64 m_too_long_count = 0;
};

} // namespace netcalc::cli
