#include "cli/input_lines.h"

#include "cli/terminal_stream.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc::cli {

InputLines::InputLines(const QStringList& operands)
    : m_operands(operands), m_from_input(operands.isEmpty() || operands == QStringList{u"-"_s})
{
    if (m_from_input)
        m_reader.emplace(read_standard_input);
}

InputLines::InputLines(LineReader::Source source) : m_from_input(true)
{
    m_reader.emplace(std::move(source));
}

QString InputLines::too_long_reason()
{
    return u"超过 %1 字节"_s.arg(LineReader::longest_line);
}

std::optional<QString> InputLines::next()
{
    if (!m_from_input) {
        if (m_number >= m_operands.size())
            return std::nullopt;
        return m_operands[m_number++];
    }
    LineReader::Line line;
    if (!m_reader->next(line))
        return std::nullopt;
    ++m_number;
    if (!line.too_long)
        return QString::fromUtf8(line.bytes);
    ++m_too_long_count;
    if (m_too_long.size() < listed_limit)
        m_too_long.push_back({m_number, QString(), too_long_reason()});
    return QString();
}

} // namespace netcalc::cli
