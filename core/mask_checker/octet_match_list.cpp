#include "core/mask_checker/octet_match_list.h"

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::mask_checker {
namespace {

// Rounded half to even (the default rounding mode). Values beyond a 64-bit
// integer saturate at its limits and NaN counts as 0, so the conversion is
// always defined; every integer a double holds up to 2^63 converts exactly.
qint64 rounded_integer(double value)
{
    const double rounded = std::nearbyint(value);
    constexpr double two_to_63 = 9223372036854775808.0;
    if (std::isnan(rounded))
        return 0;
    if (rounded >= two_to_63)
        return std::numeric_limits<qint64>::max();
    if (rounded < -two_to_63)
        return std::numeric_limits<qint64>::min();
    return qint64(rounded);
}

// A non-negative number after the blank that stands for its sign.
QString number_text(int value) { return u' ' + QString::number(value); }

QString run_line(int first, int last)
{
    if (first == last)
        return number_text(first) + u"\r\n"_s;
    return number_text(first) + u'-' + number_text(last) + u"\r\n"_s;
}

} // namespace

QString octet_match_list(double address, double mask)
{
    const qint64 care = rounded_integer(255.0 - mask);
    const qint64 target = care & rounded_integer(address);

    QString list;
    int run_first = -1;
    // 256 is only an end mark: it never matches, so it closes a run that
    // reaches 255.
    for (int value = 0; value <= 256; ++value) {
        const bool matches = value <= 255 && (care & value) == target;
        if (matches && run_first < 0) {
            run_first = value;
        } else if (!matches && run_first >= 0) {
            list += run_line(run_first, value - 1);
            run_first = -1;
        }
    }
    return list;
}

} // namespace netcalc::mask_checker
