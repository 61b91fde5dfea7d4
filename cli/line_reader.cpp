#include "cli/line_reader.h"

#include <cstring>

namespace netcalc::cli {
namespace {

constexpr qsizetype buffer_size = 64 * 1024;
static_assert(buffer_size > LineReader::longest_line + 1);

} // namespace

LineReader::LineReader(Source source) : m_source(std::move(source)), m_buffer(buffer_size, '\0') {}

// Moves what is left to the front and reads after it; false when nothing
// more came.
bool LineReader::refill()
{
    if (m_at_end)
        return false;
    const qsizetype left = m_end - m_start;
    if (m_start > 0 && left > 0)
        std::memmove(m_buffer.data(), m_buffer.constData() + m_start, std::size_t(left));
    m_start = 0;
    m_end = left;
    const std::size_t got = m_source(m_buffer.data() + m_end, std::size_t(buffer_size - m_end));
    if (got == 0) {
        m_at_end = true;
        return false;
    }
    m_end += qsizetype(got);
    return true;
}

bool LineReader::has_buffered_line() const
{
    return std::memchr(m_buffer.constData() + m_start, '\n', std::size_t(m_end - m_start)) != nullptr;
}

bool LineReader::next(Line& line)
{
    for (;;) {
        const char* begin = m_buffer.constData() + m_start;
        const auto* found = static_cast<const char*>(std::memchr(begin, '\n', std::size_t(m_end - m_start)));
        if (found != nullptr) {
            qsizetype length = found - begin;
            m_start += length + 1;
            line.too_long = length > longest_line;
            if (length > 0 && begin[length - 1] == '\r')
                --length;
            line.bytes = line.too_long ? QByteArrayView() : QByteArrayView(begin, length);
            return true;
        }
        if (m_end - m_start > longest_line) {
            // Too long to keep: dropped, and the rest skipped to its end.
            line.too_long = true;
            line.bytes = QByteArrayView();
            for (;;) {
                m_start = 0;
                m_end = 0;
                if (!refill())
                    return true;
                const char* rest = m_buffer.constData();
                if (const auto* end = static_cast<const char*>(std::memchr(rest, '\n', std::size_t(m_end)))) {
                    m_start = end - rest + 1;
                    return true;
                }
            }
        }
        if (!refill()) {
            if (m_end == m_start)
                return false;
            // The last line, without a line end.
            line.bytes = QByteArrayView(m_buffer.constData() + m_start, m_end - m_start);
            line.too_long = false;
            if (line.bytes.endsWith('\r'))
                line.bytes.chop(1);
            m_start = m_end;
            return true;
        }
    }
}

} // namespace netcalc::cli
