#include "forms/contrast.h"

#include <QColor>
#include <algorithm>
#include <cmath>

namespace netcalc {
namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

QColor blend(const QColor& from, const QColor& to, double share)
{
    const auto mix = [share](float a, float b) { return a + (b - a) * float(share); };
    return QColor::fromRgbF(
        mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()));
}

} // namespace

double contrast_ratio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor visible_against(const QColor& around, const QColor& ink)
{
    // A little past the threshold, so rounding to 8-bit channels keeps it.
    for (int tenth = 4; tenth < 10; ++tenth) {
        const QColor candidate = blend(around, ink, tenth / 10.0);
        if (contrast_ratio(candidate, around) >= visible_contrast + 0.1)
            return candidate;
    }
    return ink;
}

} // namespace netcalc
