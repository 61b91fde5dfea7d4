#pragma once

#include "core/address/uint128.h"

#include <bit>
#include <cstdint>

namespace netcalc::address {

// The number of leading zero bits of an address of either family (32 or
// 128 for zero): the length of the common prefix of two addresses is that
// of their exclusive or.
inline int leading_zeros(std::uint32_t value) { return std::countl_zero(value); }
inline int leading_zeros(Uint128 value)
{
    const auto high = std::uint64_t(value >> 64);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(std::uint64_t(value));
}

} // namespace netcalc::address
