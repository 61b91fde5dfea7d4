#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstddef>
#include <functional>

namespace netcalc::cli {

// Reads the standard input line by line in constant memory: one buffer,
// refilled in place, however many lines come. A line longer than the
// longest the reader keeps is reported as too long and skipped to its end.
class LineReader
{
public:
    static constexpr qsizetype longest_line = 4096; // bytes, without the line end

    // `read` fills at most `size` bytes and gives how many; 0 at the end.
    using Source = std::function<std::size_t(char* bytes, std::size_t size)>;
    explicit LineReader(Source source);

    struct Line {
        QByteArrayView bytes;   // without "\n" (and "\r" before it); valid until the next call
        bool too_long = false;  // longer than longest_line: no bytes then
    };
    // The next line; false at the end of the input. A last line without a
    // line end still counts.
    bool next(Line& line);

    // True when the next line is in the buffer already, so next() gives it
    // without reading.
    bool has_buffered_line() const;

private:
    bool refill();

    Source m_source;
    QByteArray m_buffer;
    qsizetype m_start = 0; // first unread byte
    qsizetype m_end = 0;   // one past the last byte read
    bool m_at_end = false;
};

} // namespace netcalc::cli
