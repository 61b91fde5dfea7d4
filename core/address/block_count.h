#pragma once

#include "core/address/family.h"

#include <QString>

namespace netcalc::address {

// The number of addresses of a block of either family in decimal digits,
// 2^(width - length): "256" for a /24, 2^128 for ::/0.
template <class F>
QString block_count_text(const Block<F>& block)
{
    return power_of_two_text(block.host_bits());
}

} // namespace netcalc::address
