#include "cli/json_writer.h"

#include <charconv>

namespace ipv4::cli {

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
// cannot hold, becomes U+FFFD.
void JsonWriter::append_text(QStringView value)
{
    static constexpr char hex[] = "0123456789abcdef";
    m_out.append('"');
    const qsizetype length = value.size();
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t c = value[i].unicode();
        if (c < 0x80) {
            switch (c) {
            case u'"': m_out.append("\\\""); break;
            case u'\\': m_out.append("\\\\"); break;
            case u'\n': m_out.append("\\n"); break;
            case u'\r': m_out.append("\\r"); break;
            case u'\t': m_out.append("\\t"); break;
            default:
                if (c < 0x20) {
                    const char escape[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
                    m_out.append(escape, 6);
                } else {
                    m_out.append(char(c));
                }
            }
        } else if (c < 0x800) {
            m_out.append(char(0xc0 | (c >> 6)));
            m_out.append(char(0x80 | (c & 0x3f)));
        } else if (QChar::isHighSurrogate(c) && i + 1 < length && QChar::isLowSurrogate(value[i + 1].unicode())) {
            const char32_t code = QChar::surrogateToUcs4(c, value[++i].unicode());
            const char bytes[] = {char(0xf0 | (code >> 18)), char(0x80 | ((code >> 12) & 0x3f)),
                char(0x80 | ((code >> 6) & 0x3f)), char(0x80 | (code & 0x3f))};
            m_out.append(bytes, 4);
        } else {
            const char16_t shown = QChar::isSurrogate(c) ? char16_t(0xfffd) : c;
            const char bytes[] = {char(0xe0 | (shown >> 12)), char(0x80 | ((shown >> 6) & 0x3f)),
                char(0x80 | (shown & 0x3f))};
            m_out.append(bytes, 3);
        }
    }
    m_out.append('"');
}

} // namespace ipv4::cli
