#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace netcalc {

// The 32-bit address space as plain numbers: an address is its 32 bits,
// most significant octet first, so 10.0.0.1 is 0x0A000001. Counts of
// addresses are 64-bit because the whole space has 2^32 of them.

using Address = std::uint32_t;
using AddressCount = std::uint64_t;

inline constexpr AddressCount whole_space = AddressCount(1) << 32;

// The addresses first..last, both included; first <= last.
struct AddressRange
{
    Address first = 0;
    Address last = 0;

    constexpr AddressCount size() const { return AddressCount(last) - first + 1; }
    friend constexpr bool operator==(const AddressRange&, const AddressRange&) = default;
};

// A CIDR block: its network address (host bits all zero) and prefix
// length 0..32.
struct CidrBlock
{
    Address network = 0;
    int prefix_length = 32;

    constexpr AddressCount size() const { return AddressCount(1) << (32 - prefix_length); }
    constexpr Address last() const { return Address(network + (size() - 1)); }
    constexpr AddressRange range() const { return {network, last()}; }
    friend constexpr bool operator==(const CidrBlock&, const CidrBlock&) = default;
};

// The netmask with `length` leading one bits (0..32).
constexpr Address netmask_of(int length)
{
    return length == 0 ? 0u : Address(0xFFFFFFFFu << (32 - length));
}

// The prefix length of a contiguous netmask, or no value when its one bits
// are not all leading.
std::optional<int> prefix_length_of(Address mask);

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

} // namespace netcalc
