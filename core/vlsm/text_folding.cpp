#include "core/vlsm/text_folding.h"

#include "core/notation/address_characters.h"

namespace netcalc {

QString folded_planner_text(QStringView text)
{
    QString folded = folded_address_text(text);
    for (QChar& c : folded) {
        switch (c.unicode()) {
        case u'\uFF0F': c = u'/'; break;
        case u'\uFF1D': c = u'='; break;
        case u'\uFF0C': c = u','; break;
        case u'\uFF1A': c = u':'; break;
        default: break;
        }
    }
    return folded;
}

bool is_blank(QChar c)
{
    return c.isSpace() || c == u'\uFEFF';
}

QStringView trimmed_blanks(QStringView text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && is_blank(text[first]))
        ++first;
    while (end > first && is_blank(text[end - 1]))
        --end;
    return text.sliced(first, end - first);
}

} // namespace netcalc
