#include "core/ipv6/embedded_ipv4.h"

#include "core/address/address_range.h"
#include "core/notation/line_note.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc::ipv6 {
namespace {

constexpr Uint128 high64(quint64 value)
{
    return Uint128(value) << 64;
}

// Where RFC 6052 puts the IPv4 address's bits for each prefix length: the
// bits before the reserved octet (bits 64 to 71) end at bit 64, the rest
// start at bit 72.
int bits_before_u(int length)
{
    return length >= 64 ? 0 : 64 - length;
}

// A 32-bit value's last `bits` bits set, 0 to 32.
quint32 low_bits(int bits)
{
    return bits >= 32 ? ~0u : (1u << bits) - 1;
}

} // namespace

std::optional<EmbeddedIpv4> embedded_ipv4(Uint128 address)
{
    const quint32 low32 = quint32(address);
    if ((address >> 32) == 0xFFFF)
        return EmbeddedIpv4{u"mapped", u"IPv4 映射", low32};
    if ((address >> 112) == 0x2002)
        return EmbeddedIpv4{u"6to4", u"6to4", quint32(address >> 80)};
    if ((address >> 32) == (high64(0x0064FF9B00000000) >> 32))
        return EmbeddedIpv4{u"nat64", u"NAT64（知名前缀）", low32};
    if (const Block6 local{high64(0x0064FF9B00010000), 48}; contains(local, address))
        if (const std::optional<quint32> v4 = nat64_ipv4(local, address))
            return EmbeddedIpv4{u"nat64", u"NAT64（本地使用前缀）", *v4};
    if ((address >> 96) == 0x20010000) {
        return EmbeddedIpv4{u"teredo", u"Teredo", ~low32, quint32(address >> 64),
            quint16(~quint32(address >> 32) & 0xFFFF)};
    }
    const quint32 isatap_word = quint32(address >> 32) & ~0x02000000u; // the universal/local bit either way
    if (isatap_word == 0x00005EFE && (address >> 120) != 0xFF)
        return EmbeddedIpv4{u"isatap", u"ISATAP 接口标识", low32};
    return std::nullopt;
}

bool is_nat64_length(int length)
{
    return length == 32 || length == 40 || length == 48 || length == 56 || length == 64 || length == 96;
}

Uint128 nat64_address(const Block6& prefix, quint32 ipv4)
{
    const Uint128 network = network_of(prefix.network, prefix.prefix_length);
    if (prefix.prefix_length == 96)
        return network | ipv4;
    const int before = bits_before_u(prefix.prefix_length);
    const int after = 32 - before;
    const Uint128 high = before == 0 ? Uint128(0) : Uint128(ipv4 >> after) << 64;
    const Uint128 low = Uint128(ipv4 & low_bits(after)) << (56 - after);
    return network | high | low;
}

std::optional<quint32> nat64_ipv4(const Block6& prefix, Uint128 address)
{
    if (!contains(block_of(prefix.network, prefix.prefix_length), address) || (quint32(address >> 56) & 0xFF) != 0)
        return std::nullopt;
    if (prefix.prefix_length == 96)
        return quint32(address);
    const int before = bits_before_u(prefix.prefix_length);
    const int after = 32 - before;
    const quint32 high = quint32(address >> 64) & low_bits(before);
    const quint32 low = quint32(address >> (56 - after)) & low_bits(after);
    return before == 0 ? low : high << after | low;
}

QString embedded_ipv4_text(const EmbeddedIpv4& embedded)
{
    if (embedded.kind == u"teredo") {
        return u"Teredo：客户端 "_s + address::dotted(embedded.ipv4) + u"，服务器 "_s + address::dotted(embedded.server)
            + u"，端口 "_s + QString::number(embedded.port);
    }
    return embedded.kind_name + u"："_s + address::dotted(embedded.ipv4);
}

notation::Parsed<quint32> read_ipv4(QStringView given)
{
    const QString text = folded_ipv6_text(given.trimmed());
    if (const std::optional<quint32> value = read_strict_dotted(text))
        return *value;
    if (text.count(u'.') != 3)
        return notation::refused(notation::quoted_excerpt(given) + u"：不是点分的 IPv4 地址"_s);
    return notation::refused(notation::quoted_excerpt(given) + u"：不是点分的 IPv4 地址（四段 0 到 255，不带前导零）"_s);
}

} // namespace netcalc::ipv6
