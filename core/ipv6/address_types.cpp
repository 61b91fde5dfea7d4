#include "core/ipv6/address_types.h"

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::ipv6 {
namespace {

constexpr std::optional<bool> reachable = true;
constexpr std::optional<bool> unreachable = false;
constexpr std::optional<bool> not_applicable = std::nullopt;

// The IANA IPv6 Special-Purpose Address Registry
// (https://www.iana.org/assignments/iana-ipv6-special-registry/), as it
// stood in 2025 after its last row, the dummy prefix (RFC 9780, 2025-04):
// block, name, RFC, "Globally Reachable" ("N/A" and the blank columns of
// the terminated ORCHID block as none).
struct Row {
    QStringView block;
    QStringView name;
    QStringView rfc;
    std::optional<bool> globally_reachable;
};
constexpr Row special_purpose[] = {
    {u"::/128", u"未指定地址", u"RFC 4291", unreachable},
    {u"::1/128", u"环回地址", u"RFC 4291", unreachable},
    {u"::ffff:0:0/96", u"IPv4 映射地址", u"RFC 4291", unreachable},
    {u"64:ff9b::/96", u"IPv4/IPv6 转换（NAT64 知名前缀）", u"RFC 6052", reachable},
    {u"64:ff9b:1::/48", u"IPv4/IPv6 转换（本地使用）", u"RFC 8215", unreachable},
    {u"100::/64", u"仅丢弃地址块", u"RFC 6666", unreachable},
    {u"100:0:0:1::/64", u"虚拟 IPv6 前缀", u"RFC 9780", unreachable},
    {u"2001::/23", u"IETF 协议分配", u"RFC 2928", unreachable},
    {u"2001::/32", u"Teredo", u"RFC 4380、RFC 8190", not_applicable},
    {u"2001:1::1/128", u"端口控制协议（PCP）任播", u"RFC 7723", reachable},
    {u"2001:1::2/128", u"TURN 任播", u"RFC 8155", reachable},
    {u"2001:1::3/128", u"DNS-SD 服务注册协议任播", u"RFC 9665", reachable},
    {u"2001:2::/48", u"基准测试", u"RFC 5180", unreachable},
    {u"2001:3::/32", u"AMT", u"RFC 7450", reachable},
    {u"2001:4:112::/48", u"AS112-v6", u"RFC 7535", reachable},
    {u"2001:10::/28", u"已废弃（原 ORCHID）", u"RFC 4843", not_applicable},
    {u"2001:20::/28", u"ORCHIDv2", u"RFC 7343", reachable},
    {u"2001:30::/28", u"无人机远程识别实体标签（DET）", u"RFC 9374", reachable},
    {u"2001:db8::/32", u"文档", u"RFC 3849", unreachable},
    {u"2002::/16", u"6to4", u"RFC 3056", not_applicable},
    {u"2620:4f:8000::/48", u"AS112 直接委派服务", u"RFC 7534", reachable},
    {u"3fff::/20", u"文档", u"RFC 9637", unreachable},
    {u"5f00::/16", u"段路由（SRv6）SID", u"RFC 9602", unreachable},
    {u"fc00::/7", u"唯一本地地址", u"RFC 4193、RFC 8190", unreachable},
    {u"fe80::/10", u"链路本地单播", u"RFC 4291", unreachable},
};

// The IANA Internet Protocol Version 6 Address Space registry
// (https://www.iana.org/assignments/ipv6-address-space/), unchanged since
// 2019-09: every address falls in exactly one of these.
constexpr Row address_space[] = {
    {u"::/8", u"IETF 保留", u"RFC 4291", not_applicable},
    {u"100::/8", u"IETF 保留", u"RFC 4291", not_applicable},
    {u"200::/7", u"IETF 保留", u"RFC 4048", not_applicable},
    {u"400::/6", u"IETF 保留", u"RFC 4291", not_applicable},
    {u"800::/5", u"IETF 保留", u"RFC 4291", not_applicable},
    {u"1000::/4", u"IETF 保留", u"RFC 4291", not_applicable},
    {u"2000::/3", u"全球单播", u"RFC 4291", reachable},
    {u"4000::/3", u"IETF 保留", u"RFC 4291", not_applicable},
    {u"6000::/3", u"IETF 保留", u"RFC 4291", not_applicable},
    {u"8000::/3", u"IETF 保留", u"RFC 4291", not_applicable},
    {u"a000::/3", u"IETF 保留", u"RFC 4291", not_applicable},
    {u"c000::/3", u"IETF 保留", u"RFC 4291", not_applicable},
    {u"e000::/4", u"IETF 保留", u"RFC 4291", not_applicable},
    {u"f000::/5", u"IETF 保留", u"RFC 4291", not_applicable},
    {u"f800::/6", u"IETF 保留", u"RFC 4291", not_applicable},
    {u"fc00::/7", u"唯一本地单播", u"RFC 4193", unreachable},
    {u"fe00::/9", u"IETF 保留", u"RFC 4291", not_applicable},
    {u"fe80::/10", u"链路本地单播", u"RFC 4291", unreachable},
    {u"fec0::/10", u"已废弃的站点本地地址", u"RFC 3879", unreachable},
    {u"ff00::/8", u"组播", u"RFC 4291", not_applicable},
};

// The scope field of a multicast address (RFC 4291 §2.7, RFC 7346).
QStringView scope_name(int scope)
{
    switch (scope) {
    case 0x1: return u"接口本地";
    case 0x2: return u"链路本地";
    case 0x3: return u"领域本地";
    case 0x4: return u"管理本地";
    case 0x5: return u"站点本地";
    case 0x8: return u"组织本地";
    case 0xE: return u"全球";
    case 0x0:
    case 0xF: return u"保留";
    default: return u"未分配";
    }
}

struct Types {
    std::vector<AddressType> all;           // as the registries list them
    std::vector<const AddressType*> lookup; // longest block first
};

const Types& types()
{
    static const Types built = [] {
        Types made;
        for (const auto& rows : {std::span<const Row>(special_purpose), std::span<const Row>(address_space)}) {
            for (const Row& row : rows) {
                const AddressInput read = (read_address6(row.block)).value();
                made.all.push_back({block_of(read.address, read.length), row.block, row.name, row.rfc,
                    row.globally_reachable});
            }
        }
        for (const AddressType& type : made.all)
            made.lookup.push_back(&type);
        std::ranges::stable_sort(made.lookup, std::greater{}, [](const AddressType* t) { return t->block.prefix_length; });
        return made;
    }();
    return built;
}

} // namespace

std::span<const AddressType> address_types()
{
    return types().all;
}

const AddressType& address_type(Uint128 address)
{
    for (const AddressType* type : types().lookup) {
        if (contains(type->block, address))
            return *type;
    }
    Q_UNREACHABLE(); // the address space's blocks cover every address
}

std::optional<MulticastFacts> multicast_facts(Uint128 address)
{
    if ((address >> 120) != 0xFF)
        return std::nullopt;
    const int flags = int(address >> 116) & 0xF;
    MulticastFacts facts;
    facts.scope = int(address >> 112) & 0xF;
    facts.scope_name = scope_name(facts.scope);
    facts.transient = (flags & 0x1) != 0;
    facts.prefix_based = (flags & 0x2) != 0;
    facts.embedded_rp = (flags & 0x4) != 0;
    return facts;
}

QString type_name(Uint128 address)
{
    const AddressType& type = address_type(address);
    const std::optional<MulticastFacts> multicast = multicast_facts(address);
    if (!multicast)
        return type.name.toString();
    QString text = type.name + u"（范围："_s + multicast->scope_name + u"，"_s
        + (multicast->transient ? u"临时分配"_s : u"永久分配"_s);
    if (multicast->prefix_based)
        text += u"，基于单播前缀"_s;
    if (multicast->embedded_rp)
        text += u"，内嵌汇聚点地址"_s;
    return text + u"）"_s;
}

} // namespace netcalc::ipv6
