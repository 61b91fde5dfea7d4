#include "cli/text_table.h"

#include <algorithm>

namespace netcalc::cli {

qsizetype terminal_width(QStringView text)
{
    qsizetype width = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool wide = (u >= 0x1100 && u <= 0x115f) || (u >= 0x2e80 && u <= 0xa4cf)
            || (u >= 0xac00 && u <= 0xd7a3) || (u >= 0xf900 && u <= 0xfaff) || (u >= 0xfe30 && u <= 0xfe4f)
            || (u >= 0xff00 && u <= 0xff60) || (u >= 0xffe0 && u <= 0xffe6);
        width += wide ? 2 : 1;
    }
    return width;
}

QString labelled_lines(const std::vector<std::pair<QStringView, QString>>& rows)
{
    qsizetype column = 0;
    for (const auto& row : rows)
        column = std::max(column, terminal_width(row.first));
    column += 2;
    QString text;
    for (const auto& [label, value] : rows) {
        text += label;
        if (!value.isEmpty())
            text += QString(column - terminal_width(label), u' ') + value;
        text += u'\n';
    }
    return text;
}

} // namespace netcalc::cli
