#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace netcalc::address {

// An unsigned 128-bit number: an IPv6 address (most significant group
// first, so 2001:db8::1 is 0x20010DB8 << 96 | 1), a mask, or a count of
// IPv6 addresses below 2^128. GCC and Clang on every target the program is
// built for (Linux, mingw-w64) have the type natively.
__extension__ typedef unsigned __int128 Uint128;

// The value with `length` leading one bits (0..128).
constexpr Uint128 leading_ones(int length)
{
    return length == 0 ? Uint128(0) : ~Uint128(0) << (128 - length);
}

// The value's decimal digits, "0" for zero.
QString decimal_text(Uint128 value);

// 2^exponent (0..128) in decimal digits; 2^128 itself does not fit a
// Uint128, and the count of ::/0 is exactly that.
QString power_of_two_text(int exponent);

// Reads one to 39 ASCII decimal digits whose value fits 128 bits; anything
// else, a sign or blanks included, gives no value.
std::optional<Uint128> read_decimal(QStringView text);

} // namespace netcalc::address
