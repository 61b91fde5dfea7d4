#include "core/ipv6/reverse_dns.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc::ipv6 {
namespace {

constexpr char nibble_digits[] = "0123456789abcdef";

// The first `nibbles` nibbles of `address`, last first, each followed by a
// dot, then "ip6.arpa".
QString nibble_name(Uint128 address, int nibbles)
{
    QString name;
    name.reserve(nibbles * 2 + 8);
    for (int i = nibbles - 1; i >= 0; --i) {
        name += QLatin1Char(nibble_digits[int(address >> (124 - 4 * i)) & 0xF]);
        name += u'.';
    }
    name += u"ip6.arpa"_s;
    return name;
}

} // namespace

QString ptr_name(Uint128 address)
{
    return nibble_name(address, 32);
}

bool on_nibble_boundary(int length)
{
    return length % 4 == 0;
}

QStringList reverse_zones(const Block6& block)
{
    const int nibbles = (block.prefix_length + 3) / 4;
    const int spare_bits = nibbles * 4 - block.prefix_length; // 0 to 3
    QStringList zones;
    zones.reserve(1 << spare_bits);
    for (int i = 0; i < (1 << spare_bits); ++i) {
        // The spare bits are the last ones of the last nibble named.
        const Uint128 spare = spare_bits == 0 ? Uint128(0) : Uint128(i) << (128 - nibbles * 4);
        zones.append(nibble_name(block.network | spare, nibbles));
    }
    return zones;
}

} // namespace netcalc::ipv6
