#pragma once

#include "core/address/uint128.h"

#include <compare>
#include <cstdint>

namespace netcalc::summarise {

// An unsigned 256-bit number, for the costs of IPv6 covers: a price per
// block below 2^128 times a count of blocks below 2^32, plus added
// addresses below 2^128, needs some 161 bits. Only what the cover's
// pricing uses: sums, differences (never below zero), products truncated
// to 256 bits, the quotient by a 128-bit number, order and a double
// approximation for the price search's guesses.
class WideCost
{
public:
    using Half = address::Uint128;

    constexpr WideCost() = default;
    constexpr WideCost(Half low) : low_(low) {} // implicit, as for the built-in widening

    friend constexpr WideCost operator+(WideCost a, WideCost b)
    {
        WideCost out;
        out.low_ = a.low_ + b.low_;
        out.high_ = a.high_ + b.high_ + Half(out.low_ < a.low_);
        return out;
    }
    friend constexpr WideCost operator-(WideCost a, WideCost b)
    {
        WideCost out;
        out.low_ = a.low_ - b.low_;
        out.high_ = a.high_ - b.high_ - Half(a.low_ < b.low_);
        return out;
    }
    friend constexpr WideCost operator*(WideCost a, WideCost b)
    {
        WideCost out = full_product(a.low_, b.low_);
        out.high_ += a.low_ * b.high_ + a.high_ * b.low_;
        return out;
    }
    constexpr WideCost& operator+=(WideCost other) { return *this = *this + other; }
    constexpr WideCost& operator-=(WideCost other) { return *this = *this - other; }

    // The quotient, which the caller knows to fit 128 bits; `divisor` > 0.
    friend constexpr Half operator/(WideCost a, Half divisor)
    {
        if (a.high_ == 0)
            return a.low_ / divisor;
        // Long division, one bit at a time: only a few prices take it.
        Half remainder = 0;
        Half quotient = 0;
        for (int bit = 255; bit >= 0; --bit) {
            const bool carry = remainder >> 127;
            remainder = remainder << 1 | ((bit >= 128 ? a.high_ >> (bit - 128) : a.low_ >> bit) & 1);
            quotient <<= 1;
            if (carry || remainder >= divisor) {
                remainder -= divisor;
                quotient |= 1;
            }
        }
        return quotient;
    }

    friend constexpr bool operator==(const WideCost&, const WideCost&) = default;
    friend constexpr std::strong_ordering operator<=>(const WideCost& a, const WideCost& b)
    {
        if (a.high_ != b.high_)
            return a.high_ < b.high_ ? std::strong_ordering::less : std::strong_ordering::greater;
        if (a.low_ != b.low_)
            return a.low_ < b.low_ ? std::strong_ordering::less : std::strong_ordering::greater;
        return std::strong_ordering::equal;
    }

    explicit constexpr operator double() const { return double(high_) * 0x1p128 + double(low_); }

private:
    // a × b in full.
    static constexpr WideCost full_product(Half a, Half b)
    {
        const std::uint64_t a0 = std::uint64_t(a), a1 = std::uint64_t(a >> 64);
        const std::uint64_t b0 = std::uint64_t(b), b1 = std::uint64_t(b >> 64);
        const Half p00 = Half(a0) * b0;
        const Half p01 = Half(a0) * b1;
        const Half p10 = Half(a1) * b0;
        const Half p11 = Half(a1) * b1;
        const Half middle = (p00 >> 64) + std::uint64_t(p01) + std::uint64_t(p10);
        WideCost out;
        out.low_ = (middle << 64) | std::uint64_t(p00);
        out.high_ = p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64);
        return out;
    }

    Half high_ = 0;
    Half low_ = 0;
};

} // namespace netcalc::summarise
