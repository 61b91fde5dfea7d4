#include "cli/json_writer.h"

#include <charconv>

namespace netcalc::cli {

void JsonWriter::separate()
{
    if (!m_first)
        m_out.append(',');
    m_first = false;
}

void JsonWriter::begin_object(QStringView name)
{
    if (name.isNull())
        separate();
    else
        key(name);
    m_out.append('{');
    m_first = true;
}

void JsonWriter::end_object()
{
    m_out.append('}');
    m_first = false;
}

void JsonWriter::begin_array(QStringView name)
{
    if (name.isNull())
        separate();
    else
        key(name);
    m_out.append('[');
    m_first = true;
}

void JsonWriter::end_array()
{
    m_out.append(']');
    m_first = false;
}

void JsonWriter::key(QStringView name)
{
    separate();
    append_text(name);
    m_out.append(':');
    m_first = true; // the value follows without a comma
}

void JsonWriter::text(QStringView name, QStringView value)
{
    key(name);
    append_text(value);
    m_first = false;
}

void JsonWriter::text_or_null(QStringView name, const std::optional<QString>& value)
{
    if (value)
        text(name, *value);
    else
        null(name);
}

void JsonWriter::number(QStringView name, std::int64_t value)
{
    key(name);
    append_number(value);
    m_first = false;
}

void JsonWriter::number_or_null(QStringView name, std::optional<std::int64_t> value)
{
    if (value)
        number(name, *value);
    else
        null(name);
}

void JsonWriter::null(QStringView name)
{
    key(name);
    m_out.append("null");
    m_first = false;
}

void JsonWriter::boolean(QStringView name, bool value)
{
    key(name);
    m_out.append(value ? "true" : "false");
    m_first = false;
}

void JsonWriter::texts(QStringView name, std::span<const QString> values)
{
    begin_array(name);
    for (const QString& value : values)
        text_element(value);
    end_array();
}

void JsonWriter::text_element(QStringView value)
{
    separate();
    append_text(value);
}

void JsonWriter::number_element(std::int64_t value)
{
    separate();
    append_number(value);
}

void JsonWriter::append_number(std::int64_t value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    m_out.append(digits, end - digits);
}

// UTF-8 of the text with the escapes JSON requires: the quote, the
// backslash and the control characters. A lone surrogate, which UTF-8
// cannot hold, becomes U+FFFD. The bytes go straight into room made at the
// buffer's end (at most six for a UTF-16 unit, and the quotes), which the
// reused buffer already has after the first line.
void JsonWriter::append_text(QStringView value)
{
    static constexpr char hex[] = "0123456789abcdef";
    const qsizetype start = m_out.size();
    const qsizetype length = value.size();
    m_out.resize(start + 6 * length + 2);
    char* out = m_out.data() + start;
    *out++ = '"';
    const char16_t* units = value.utf16();
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t c = units[i];
        if (c < 0x80) {
            if (c >= 0x20 && c != u'"' && c != u'\\') {
                *out++ = char(c);
                continue;
            }
            *out++ = '\\';
            switch (c) {
            case u'"': *out++ = '"'; break;
            case u'\\': *out++ = '\\'; break;
            case u'\n': *out++ = 'n'; break;
            case u'\r': *out++ = 'r'; break;
            case u'\t': *out++ = 't'; break;
            default:
                *out++ = 'u';
                *out++ = '0';
                *out++ = '0';
                *out++ = hex[c >> 4];
                *out++ = hex[c & 15];
            }
        } else if (c < 0x800) {
            *out++ = char(0xc0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3f));
        } else if (QChar::isHighSurrogate(c) && i + 1 < length && QChar::isLowSurrogate(units[i + 1])) {
            const char32_t code = QChar::surrogateToUcs4(c, units[++i]);
            *out++ = char(0xf0 | (code >> 18));
            *out++ = char(0x80 | ((code >> 12) & 0x3f));
            *out++ = char(0x80 | ((code >> 6) & 0x3f));
            *out++ = char(0x80 | (code & 0x3f));
        } else {
            const char16_t shown = QChar::isSurrogate(c) ? char16_t(0xfffd) : c;
            *out++ = char(0xe0 | (shown >> 12));
            *out++ = char(0x80 | ((shown >> 6) & 0x3f));
            *out++ = char(0x80 | (shown & 0x3f));
        }
    }
    *out++ = '"';
    m_out.resize(out - m_out.constData());
}

} // namespace netcalc::cli
