#include "mask_checker/range_rule.h"

#include "notation/number_text.h"

namespace ipv4 {

CheckedOctet apply_range_rule(QStringView text)
{
    const double value = numeric_value(text);
    // Written so that NaN falls outside the range as well.
    if (!(value >= 1.0 && value <= 255.0))
        return {0.0, true};
    return {value, false};
}

} // namespace ipv4
