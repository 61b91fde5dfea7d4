#include "forms/fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

bool is_monospace(QStringView family) { return family.startsWith(u"Courier", Qt::CaseInsensitive); }

// Families drawn to the same widths as the designed typefaces, so every
// text takes the room the design gave it: Liberation Sans has Arial's
// metrics and is the nearest installed match for Tahoma and MS Sans Serif,
// Liberation Mono has Courier New's. DejaVu, fontconfig's usual answer for
// an unknown sans, is a tenth wider and runs addresses into their
// neighbours.
QStringList list_families_for(QStringView design_family)
{
    // Qt takes the first family that is installed and falls back along the
    // list for characters it lacks, so the Chinese families close it. The
    // designed family itself comes first only where it is really there:
    // fontconfig would otherwise answer for it with its default sans.
    QStringList families;
    if (QFontDatabase::hasFamily(design_family.toString()))
        families.append(design_family.toString());
    if (is_monospace(design_family)) {
        families << u"Liberation Mono"_s << u"Cousine"_s << u"DejaVu Sans Mono"_s << u"Noto Sans Mono"_s
                 << u"WenQuanYi Micro Hei Mono"_s << u"WenQuanYi Micro Hei"_s << u"Noto Sans Mono CJK SC"_s
                 << u"SimSun"_s << u"monospace"_s;
    } else {
        families << u"Liberation Sans"_s << u"Arimo"_s << u"DejaVu Sans"_s << u"Noto Sans"_s
                 << u"WenQuanYi Micro Hei"_s << u"Noto Sans CJK SC"_s << u"Microsoft YaHei"_s << u"SimSun"_s
                 << u"sans-serif"_s;
    }
    return families;
}

// Worked out once per designed family: asking whether a family is installed
// runs a fontconfig substitution, and every control of every window asks.
const QStringList& families_for(QStringView design_family)
{
    static QHash<QString, QStringList> lists;
    const QString key = design_family.toString();
    auto found = lists.constFind(key);
    if (found == lists.constEnd())
        found = lists.insert(key, list_families_for(design_family));
    return *found;
}

} // namespace

QFont design_font(QStringView design_family, double points, bool bold)
{
    QFont font;
    font.setFamilies(families_for(design_family));
    font.setStyleHint(is_monospace(design_family) ? QFont::TypeWriter : QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont window_default_font() { return design_font(u"MS Sans Serif", 8); }

} // namespace netcalc
