#pragma once

#include "core/address/uint128.h"

#include <cstdint>
#include <optional>

namespace netcalc::address {

// The two address families as plain numbers. An address is its bits, most
// significant first (10.0.0.1 is 0x0A000001); a count of addresses is wide
// enough for every block but the whole IPv6 space, 2^128, which only its
// decimal text holds (power_of_two_text).
struct V4
{
    using Bits = std::uint32_t;
    using Count = std::uint64_t;
    static constexpr int width = 32;
};

struct V6
{
    using Bits = Uint128;
    using Count = Uint128;
    static constexpr int width = 128;
};

// The value with `length` leading one bits (0..F::width): a netmask.
template <class F = V4>
constexpr typename F::Bits netmask_of(int length)
{
    using Bits = typename F::Bits;
    return length == 0 ? Bits(0) : Bits(~Bits(0) << (F::width - length));
}

// The addresses first..last, both included; first <= last.
template <class F>
struct Range
{
    using Bits = typename F::Bits;
    Bits first = 0;
    Bits last = 0;

    // last - first + 1; the whole IPv6 space has no such count.
    constexpr typename F::Count size() const
        requires(F::width < 128)
    {
        return typename F::Count(last) - first + 1;
    }
    friend constexpr bool operator==(const Range&, const Range&) = default;
};

// A CIDR block: its network address (host bits all zero) and prefix length
// 0..F::width.
template <class F>
struct Block
{
    using Bits = typename F::Bits;
    Bits network = 0;
    int prefix_length = F::width;

    constexpr int host_bits() const { return F::width - prefix_length; }
    constexpr Bits last() const { return Bits(network | ~netmask_of<F>(prefix_length)); }
    constexpr Range<F> range() const { return {network, last()}; }
    // 2^host_bits; for IPv4 also one past the last address, as a count.
    constexpr typename F::Count size() const
        requires(F::width < 128)
    {
        return typename F::Count(1) << host_bits();
    }
    constexpr typename F::Count end() const
        requires(F::width < 128)
    {
        return typename F::Count(network) + size();
    }
    friend constexpr bool operator==(const Block&, const Block&) = default;
};

// The prefix length of a contiguous netmask, or no value when its one bits
// are not all leading.
std::optional<int> prefix_length_of(std::uint32_t mask);
std::optional<int> prefix_length_of(Uint128 mask);

} // namespace netcalc::address
