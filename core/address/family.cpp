#include "core/address/family.h"

#include <bit>

namespace netcalc::address {

std::optional<int> prefix_length_of(std::uint32_t mask)
{
    const int ones = std::countl_one(mask);
    if (netmask_of(ones) != mask)
        return std::nullopt;
    return ones;
}

std::optional<int> prefix_length_of(Uint128 mask)
{
    const auto high = std::uint64_t(mask >> 64);
    const int ones = high == ~std::uint64_t(0) ? 64 + std::countl_one(std::uint64_t(mask)) : std::countl_one(high);
    if (netmask_of<V6>(ones) != mask)
        return std::nullopt;
    return ones;
}

} // namespace netcalc::address
