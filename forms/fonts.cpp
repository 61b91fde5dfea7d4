#include "forms/fonts.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace ipv4 {
namespace {

bool is_monospace(QStringView family) { return family.startsWith(u"Courier", Qt::CaseInsensitive); }

QStringList families_for(QStringView design_family)
{
    // Qt takes the first family that is installed and falls back along the
    // list for characters it lacks, so the Chinese families close it.
    if (is_monospace(design_family)) {
        return {design_family.toString(), u"Liberation Mono"_s, u"DejaVu Sans Mono"_s, u"Noto Sans Mono"_s,
            u"WenQuanYi Micro Hei Mono"_s, u"WenQuanYi Micro Hei"_s, u"Noto Sans Mono CJK SC"_s, u"SimSun"_s,
            u"monospace"_s};
    }
    return {design_family.toString(), u"DejaVu Sans"_s, u"Liberation Sans"_s, u"Noto Sans"_s,
        u"WenQuanYi Micro Hei"_s, u"Noto Sans CJK SC"_s, u"Microsoft YaHei"_s, u"SimSun"_s, u"sans-serif"_s};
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

} // namespace ipv4
