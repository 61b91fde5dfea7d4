#pragma once

#include <QString>

namespace netcalc::mask_checker {

// Every value 0..255 that an address octet and a wildcard mask octet match,
// one line per run of consecutive values in ascending order: " 172" for a
// single value, " 128- 159" for a run (each number after a blank), every
// line ended by CR LF. The care bits are 255 - mask, rounded half to even
// only after the subtraction; the address is rounded the same way.
//
// Numbers outside 0..255 go through the same integer arithmetic, so bits
// beyond an octet can leave the list empty (address -1 with mask -1).
QString octet_match_list(double address, double mask);

} // namespace netcalc::mask_checker
