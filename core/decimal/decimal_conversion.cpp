#include "core/decimal/decimal_conversion.h"

#include "core/notation/number_text.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::decimal {
namespace {

// The whole number of times `unit` goes into `x` (rounded towards minus
// infinity); `x` keeps the remainder.
double take_part(double& x, double unit)
{
    double part = std::floor(x / unit);
    // A negative x too tiny for the quotient to survive still lies below 0:
    // the part is -1, and what is left becomes positive as for any other
    // negative number.
    if (part == 0.0 && x < 0.0)
        part = -1.0;
    x -= unit * part;
    return part;
}

} // namespace

QString dotted_to_decimal(QStringView first, QStringView second, QStringView third, QStringView fourth)
{
    const double a = notation::numeric_value(first);
    const double b = notation::numeric_value(second);
    const double c = notation::numeric_value(third);
    const double d = notation::numeric_value(fourth);

    // Summed from the last octet up, so the fractions of the small place
    // values are added before the large ones can swamp them.
    double sum = d + 256.0 * c;
    sum += 256.0 * (256.0 * b);
    sum += 256.0 * (256.0 * (256.0 * a));
    return notation::decimal_text(sum);
}

QString decimal_to_dotted(QStringView number)
{
    double x = notation::numeric_value(number);
    if (!std::isfinite(x))
        return notation::overflow_text();

    const double first = take_part(x, 16777216.0);
    const double second = take_part(x, 65536.0);
    const double third = take_part(x, 256.0);
    // Ties go to the even neighbour (the default rounding mode), so 2.5
    // gives 2. What is left lies in 0..256 and always fits an int; the check
    // only keeps the conversion defined whatever happens above.
    const double rounded = std::nearbyint(x);
    const QString fourth = rounded >= -2147483648.0 && rounded <= 2147483647.0
        ? QString::number(qint32(rounded))
        : notation::decimal_text(rounded);

    return notation::decimal_text(first) + u'.' + notation::decimal_text(second) + u'.' + notation::decimal_text(third) + u'.' + fourth;
}

} // namespace netcalc::decimal
