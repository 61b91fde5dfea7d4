// apply_range_rule keeps a numeric value, fraction and all, whose octet (the
// value rounded half to even) lies in 1..255, and turns anything else
// (overflow included) into 0 with a rewrite.

#include "core/mask_checker/range_rule.h"
#include "core/notation/number_text.h"
#include "fuzz/fuzz_input.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::fuzz;
    const QString text = text_of(bytes_of(data, size));
    const double value = netcalc::notation::numeric_value(text);
    const netcalc::mask_checker::CheckedOctet octet = netcalc::mask_checker::apply_range_rule(text);

    const double rounded = std::nearbyint(value);
    const bool in_range = rounded >= 1.0 && rounded <= 255.0;
    CHECK_EQ(octet.rewrite, !in_range);
    CHECK_EQ(octet.value, in_range ? value : 0.0);
    CHECK(octet.value == 0.0 || (octet.value >= 0.5 && octet.value <= 255.5));
    return 0;
}
