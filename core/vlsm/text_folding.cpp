#include "core/vlsm/text_folding.h"

#include "core/notation/address_characters.h"
#include "core/notation/blanks.h"

#include <algorithm>

namespace netcalc::vlsm {

void fold_planner_text(QStringView text, QString& folded)
{
    folded.resize(text.size());
    QChar* out = folded.data();
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\uFF0F': *out++ = u'/'; break;
        case u'\uFF1D': *out++ = u'='; break;
        case u'\uFF0C': *out++ = u','; break;
        case u'\uFF1A': *out++ = u':'; break;
        // An ASCII character stands for itself.
        default: *out++ = c.unicode() < 0x80 ? c : notation::folded_address_char(c); break;
        }
    }
}

QString folded_planner_text(QStringView text)
{
    QString folded;
    fold_planner_text(text, folded);
    return folded;
}

bool separates_planner_fields(QChar c)
{
    return notation::is_blank(c) || c == u'=' || c == u',' || c == u':';
}

bool has_digit(QStringView folded)
{
    return std::any_of(folded.begin(), folded.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace netcalc::vlsm
