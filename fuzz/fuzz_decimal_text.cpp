// decimal_text writes a finite number in the calculators' plain form, which
// numeric_value reads back to within 15 significant digits (exactly for a
// whole number below 10^15), and anything else as the overflow text.

#include "core/notation/number_text.h"
#include "fuzz/decimal_text_form.h"
#include "fuzz/fuzz_input.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// The digits of the mantissa, leading zeros not counted.
int significant_digits(QStringView text)
{
    int digits = 0;
    bool started = false;
    for (const QChar c : text) {
        if (c == u'E')
            break;
        if (c < u'0' || c > u'9')
            continue;
        started = started || c != u'0';
        digits += started ? 1 : 0;
    }
    return digits;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::fuzz;
    const double value = double_of(bytes_of(data, size));
    const QString text = netcalc::notation::decimal_text(value);

    if (!std::isfinite(value)) {
        CHECK_EQ(text, u"溢出"_s);
        return 0;
    }
    CHECK_WITH(is_decimal_text(text) && significant_digits(text) <= 15, describe(text));

    const double back = netcalc::notation::numeric_value(text);
    const auto detail = [&] {
        return "  value: " + describe(value) + "\n  text:  " + describe(text)
            + "\n  reads: " + describe(back);
    };
    if (std::abs(value) < 1e15 && value == std::trunc(value)) {
        CHECK_WITH(!text.contains(u'.') && !text.contains(u'E'), detail());
        CHECK_WITH(back == value, detail());
    } else {
        CHECK_WITH(std::abs(back - value) <= 1e-14 * std::abs(value), detail());
    }
    return 0;
}
