#include "core/mask_checker/range_rule.h"

#include "core/notation/number_text.h"

#include <cmath>

namespace netcalc::mask_checker {

CheckedOctet apply_range_rule(QStringView text)
{
    const double value = notation::numeric_value(text);
    // The range is tested on the octet the bit arithmetic will see, rounded
    // half to even, so that 255.4 (an octet of 255) is kept while 255.5 (an
    // octet of 256) is not. The unrounded value goes on: a mask of 1.5 must
    // still leave care bits of 253.5. Written so that NaN fails as well.
    const double octet = std::nearbyint(value);
    if (!(octet >= 1.0 && octet <= 255.0))
        return {0.0, true};
    return {value, false};
}

} // namespace netcalc::mask_checker
