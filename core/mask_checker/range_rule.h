#pragma once

#include <QStringView>

namespace netcalc::mask_checker {

// An octet box of the wildcard mask checker as the computation counts it.
struct CheckedOctet {
    double value;
    bool rewrite; // the box must be set to "0"
};

// A box counts by its numeric value, fraction and all, if that value lies
// in 1..255 once rounded half to even (255.4 is kept, 255.5 and 0.5 are
// not); anything else (0, negative, above 255, no number, overflow) counts
// as 0 and the box is rewritten, even when it already reads 0.
CheckedOctet apply_range_rule(QStringView text);

} // namespace netcalc::mask_checker
