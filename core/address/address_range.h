#pragma once

#include "core/address/family.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <string>

namespace netcalc::address {

// The 32-bit address space: the IPv4 instances of the family types, and
// their dotted-quad texts. Counts of addresses are 64-bit because the whole
// space has 2^32 of them.

using Address = V4::Bits;
using AddressCount = V4::Count;
using AddressRange = Range<V4>;
using CidrBlock = Block<V4>;

inline constexpr AddressCount whole_space = AddressCount(1) << 32;

// 2^(32 - prefix_length): the number of addresses of an IPv4 block.
constexpr AddressCount block_size(int prefix_length) { return AddressCount(1) << (32 - prefix_length); }

// The smallest block holding both addresses.
CidrBlock covering_block(Address a, Address b);

// The dotted quad "10.0.0.1".
QString dotted(Address address);

// "10.1.0.0/16".
QString cidr_text(CidrBlock block);

// "10.1.1.10-10.1.1.200" (both ends, even when they are the same).
QString range_text(AddressRange range);

// Appends the dotted quad to `out` as Latin-1 bytes, for fast bulk output.
void append_dotted(std::string& out, Address address);

// Reads a strict dotted quad: four parts of one to three ASCII digits,
// each at most 255, joined by "."; anything else gives no value. Callers
// fold full-width digits and full stops first.
std::optional<Address> read_dotted(QStringView text);

} // namespace netcalc::address
