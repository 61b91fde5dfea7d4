// decimal_to_dotted splits a number into a first part that takes whatever is
// left and three parts that are never negative; the four parts put together
// give the number back to within the rounding of the last part, and every
// 32-bit address comes back unchanged through dotted_to_decimal.

#include "core/decimal/decimal_conversion.h"
#include "core/notation/number_text.h"
#include "fuzz/decimal_text_form.h"
#include "fuzz/fuzz_input.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::fuzz;
    const QString number = text_of(bytes_of(data, size));
    const double x = netcalc::notation::numeric_value(number);
    const QString dotted = netcalc::decimal::decimal_to_dotted(number);

    if (!std::isfinite(x)) {
        CHECK_EQ(dotted, u"溢出"_s);
        return 0;
    }
    // The first part can be in exponent form and hold a "." of its own.
    const qsizetype third_dot = dotted.lastIndexOf(u'.');
    const qsizetype second_dot = third_dot > 0 ? dotted.lastIndexOf(u'.', third_dot - 1) : -1;
    const qsizetype first_dot = second_dot > 0 ? dotted.lastIndexOf(u'.', second_dot - 1) : -1;
    const auto detail = [&] { return describe(number) + " gives " + describe(dotted); };
    CHECK_WITH(first_dot > 0, detail());
    const QString first = dotted.first(first_dot);
    const QString second = dotted.sliced(first_dot + 1, second_dot - first_dot - 1);
    const QString third = dotted.sliced(second_dot + 1, third_dot - second_dot - 1);
    const QString fourth = dotted.sliced(third_dot + 1);
    CHECK_WITH(is_decimal_text(first), detail());
    for (const QString& part : {second, third, fourth})
        CHECK_WITH(is_plain_whole_number(part) && part.toInt() <= 256, detail());

    if (std::abs(x) < 4503599627370496.0) { // 2^52: every part and sum is exact
        const double rebuilt = netcalc::notation::numeric_value(first) * 16777216.0 + second.toInt() * 65536.0
            + third.toInt() * 256.0 + fourth.toInt();
        // The remainder 2^24 - |x| of a small negative x is itself rounded
        // (to 2^-29 at worst) before the last part is.
        CHECK_WITH(std::abs(rebuilt - x) <= 0.5 + 0x1p-29, detail());
    }
    if (x >= 0.0 && x <= 4294967295.0 && x == std::trunc(x)) {
        for (const QString& part : {first, second, third, fourth})
            CHECK_WITH(part.toInt() <= 255, detail());
        CHECK_EQ(netcalc::decimal::dotted_to_decimal(first, second, third, fourth), netcalc::notation::decimal_text(x));
    }
    return 0;
}
