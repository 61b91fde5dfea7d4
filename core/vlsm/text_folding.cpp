#include "core/vlsm/text_folding.h"

#include "core/notation/address_characters.h"
#include "core/notation/blanks.h"

#include <algorithm>

namespace netcalc::vlsm {

QString folded_planner_text(QStringView text)
{
    QString folded = notation::folded_address_text(text);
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

bool separates_planner_fields(QChar c)
{
    return notation::is_blank(c) || c == u'=' || c == u',' || c == u':';
}

bool has_digit(QStringView folded)
{
    return std::any_of(folded.begin(), folded.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace netcalc::vlsm
