#include "cli/ipv6_command.h"

#include "cli/operands.h"
#include "cli/result_writer.h"
#include "cli/text_table.h"
#include "core/address/address_range.h"
#include "core/address/uint128.h"
#include "core/ipv6/address_facts.h"
#include "core/ipv6/embedded_ipv4.h"
#include "core/ipv6/interface_id.h"
#include "core/ipv6/subnet_split.h"
#include "core/ipv6/unique_local.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::cli {
namespace {

using ipv6::Uint128;

constexpr int default_page = 20;

void write_address_text(const ipv6::AddressFacts& facts, ResultWriter& out)
{
    std::vector<std::pair<QStringView, QString>> rows = {{u"地址", facts.address}};
    if (!facts.input.zone.isEmpty())
        rows.push_back({u"区域", facts.input.zone});
    rows.insert(rows.end(), {
        {u"完整形式", facts.expanded},
        {u"二进制", facts.bits},
        {u"十进制", facts.decimal},
        {u"前缀长度", QString::number(facts.input.length)},
        {u"网络地址", facts.network_address},
        {u"最后地址", facts.last_address},
        {u"地址数", u"2^"_s + QString::number(facts.address_count_log2) + u" = "_s + facts.address_count},
    });
    if (facts.count_64)
        rows.push_back({u"/64 子网数", *facts.count_64});
    rows.push_back({u"PTR 名称", facts.ptr});
    for (qsizetype i = 0; i < facts.reverse_zones.size(); ++i)
        rows.push_back({i == 0 ? u"反向区域" : u"", facts.reverse_zones[i]});
    if (!facts.nibble_boundary) {
        rows.push_back({u"", u"（/"_s + QString::number(facts.input.length) + u" 不在 4 位边界上，由以上 "_s
                                 + QString::number(facts.reverse_zones.size()) + u" 个区域委派）"_s});
    }
    rows.insert(rows.end(), {
        {u"类型", facts.type},
        {u"类型地址块", facts.type_block},
        {u"类型 RFC", facts.type_rfc},
        {u"全球可达", ipv6::reachable_text(facts.globally_reachable)},
    });
    if (facts.embedded_ipv4)
        rows.push_back({u"内嵌 IPv4", ipv6::embedded_ipv4_text(*facts.embedded_ipv4)});
    out.text_block(labelled_lines(rows));
}

void write_address_json(const ipv6::AddressFacts& facts, ResultWriter& out)
{
    out.json_object([&](JsonWriter& json) {
        json.text(u"address", facts.address);
        json.text(u"expanded", facts.expanded);
        json.text_or_null(u"zone", facts.input.zone.isEmpty() ? std::nullopt : std::optional(facts.input.zone));
        json.number(u"prefix_length", facts.input.length);
        json.text(u"network", facts.network_address);
        json.text(u"last_address", facts.last_address);
        json.text(u"address_count", facts.address_count);
        json.number(u"address_count_log2", facts.address_count_log2);
        json.text_or_null(u"count_64", facts.count_64);
        json.text(u"ptr", facts.ptr);
        json.texts(u"reverse_zones", facts.reverse_zones);
        json.text(u"type", facts.type);
        json.text(u"type_block", facts.type_block);
        json.text(u"type_rfc", facts.type_rfc);
        if (facts.globally_reachable)
            json.boolean(u"globally_reachable", *facts.globally_reachable);
        else
            json.null(u"globally_reachable");
        if (!facts.embedded_ipv4) {
            json.null(u"embedded_ipv4");
            return;
        }
        const ipv6::EmbeddedIpv4& embedded = *facts.embedded_ipv4;
        json.begin_object(u"embedded_ipv4");
        json.text(u"kind", embedded.kind);
        json.text(u"ipv4", address::dotted(embedded.ipv4));
        if (embedded.kind == u"teredo") {
            json.text(u"server", address::dotted(embedded.server));
            json.number(u"port", embedded.port);
        }
        json.end_object();
    });
}

// The operand as an address with its length, /64 when it has none.
notation::Parsed<ipv6::AddressInput> read_address_operand(Operands operands)
{
    if (operands.empty())
        return notation::refused(u"缺少 IPv6 地址"_s);
    return ipv6::read_address6(operands[0]);
}

std::optional<QString> compute_address(Operands operands, ResultWriter& out)
{
    const notation::Parsed<ipv6::AddressInput> read = read_address_operand(operands);
    if (!read)
        return read.reason();
    const ipv6::AddressFacts facts = ipv6::address_facts(read.value());
    if (out.json())
        write_address_json(facts, out);
    else
        write_address_text(facts, out);
    return std::nullopt;
}

// A length after --split: 0 to 128, digits only.
notation::Parsed<int> read_new_length(const QString& given)
{
    const QString text = ipv6::folded_ipv6_text(given);
    const QStringView digits = QStringView(text).startsWith(u'/') ? QStringView(text).sliced(1) : QStringView(text);
    const std::optional<Uint128> value = address::read_decimal(digits);
    if (!value || *value > 128)
        return notation::refused(quoted(given) + u"：子网的前缀长度须为 0 到 128 的整数"_s);
    return int(*value);
}

std::optional<QString> compute_split(Operands operands, const Settings& settings, ResultWriter& out)
{
    const notation::Parsed<ipv6::AddressInput> read = read_address_operand(operands);
    if (!read)
        return read.reason();
    const ipv6::AddressInput& input = read.value();
    const notation::Parsed<int> new_length = read_new_length(*settings.value(u"split"));
    if (!new_length)
        return new_length.reason();
    const notation::Parsed<ipv6::SubnetSplit> split =
        ipv6::split_block(ipv6::block_of(input.address, input.length), new_length.value());
    if (!split)
        return split.reason();
    const ipv6::SubnetSplit& subnets = split.value();
    Uint128 from = 0;
    if (const std::optional<QString> given = settings.value(u"from")) {
        const std::optional<Uint128> value = address::read_decimal(ipv6::folded_ipv6_text(*given));
        if (!value || !ipv6::has_subnet(subnets, *value)) {
            return quoted(*given) + u"：子网序号须为 0 到 "_s + ipv6::subnet_total_text(subnets) + u" 减 1 的整数"_s;
        }
        from = *value;
    }
    int count = default_page;
    if (const std::optional<QString> given = settings.value(u"count")) {
        const notation::Parsed<std::uint32_t> value = parse_decimal(ipv6::folded_ipv6_text(*given));
        if (!value || *value == 0 || *value > 1000000)
            return quoted(*given) + u"：子网个数须为 1 到 1000000 的整数"_s;
        count = int(*value);
    }
    const std::vector<ipv6::NumberedSubnet> page = ipv6::subnet_page(subnets, from, count);
    const QString parent = ipv6::block_text(subnets.parent);
    const QString total = ipv6::subnet_total_text(subnets);
    if (out.json()) {
        out.json_object([&](JsonWriter& json) {
            json.text(u"prefix", parent);
            json.number(u"new_length", subnets.new_length);
            json.text(u"total", total);
            json.text(u"from", address::decimal_text(from));
            json.begin_array(u"subnets");
            for (const ipv6::NumberedSubnet& subnet : page) {
                json.begin_object();
                json.text(u"index", address::decimal_text(subnet.index));
                json.text(u"prefix", ipv6::block_text(subnet.block));
                json.end_object();
            }
            json.end_array();
        });
        return std::nullopt;
    }
    QString lines = labelled_lines({
        {u"前缀", parent},
        {u"子网长度", u"/"_s + QString::number(subnets.new_length)},
        {u"子网总数", total + u"（2^"_s + QString::number(subnets.new_length - subnets.parent.prefix_length) + u"）"_s},
    });
    const QString last_index = address::decimal_text(page.back().index);
    for (const ipv6::NumberedSubnet& subnet : page) {
        lines += u"  "_s + address::decimal_text(subnet.index).rightJustified(last_index.size()) + u"  "_s
            + ipv6::block_text(subnet.block) + u'\n';
    }
    if (from > 0) {
        const Uint128 previous = from >= Uint128(count) ? from - Uint128(count) : Uint128(0);
        lines += u"上一页：--from "_s + address::decimal_text(previous) + u'\n';
    }
    const Uint128 next = page.back().index + 1;
    if (next != 0 && ipv6::has_subnet(subnets, next))
        lines += u"下一页：--from "_s + address::decimal_text(next) + u'\n';
    out.text_block(lines);
    return std::nullopt;
}

// --mac MAC [PREFIX/64].
std::optional<QString> compute_mac(Operands operands, ResultWriter& out)
{
    if (operands.empty())
        return u"缺少 MAC 地址"_s;
    const notation::Parsed<ipv6::Mac> mac = ipv6::read_mac(operands[0]);
    if (!mac)
        return mac.reason();
    std::optional<Uint128> prefix;
    if (operands.size() > 1) {
        const notation::Parsed<ipv6::AddressInput> read = ipv6::read_address6(operands[1]);
        if (!read)
            return read.reason();
        const ipv6::AddressInput& input = read.value();
        if (input.length != 64)
            return quoted(operands[1]) + u"：接口标识要放进 /64 前缀"_s;
        prefix = input.address;
    }
    const ipv6::Eui64Steps steps = ipv6::eui64_steps(mac.value());
    const Uint128 link_local = ipv6::link_local_address(steps.interface_id);
    const std::optional<QString> address =
        prefix ? std::optional(ipv6::canonical_text(ipv6::address_in_64(*prefix, steps.interface_id))) : std::nullopt;
    const Uint128 solicited = ipv6::solicited_node(link_local);
    const QString mac_text = ipv6::mac_text(mac.value());
    const QString multicast_mac = ipv6::mac_text(ipv6::multicast_mac(solicited));
    if (out.json()) {
        out.json_object([&](JsonWriter& json) {
            json.text(u"mac", mac_text);
            json.text(u"interface_id", ipv6::interface_id_text(steps.interface_id));
            json.text(u"link_local", ipv6::canonical_text(link_local));
            json.text_or_null(u"address", address);
            json.text(u"solicited_node", ipv6::canonical_text(solicited));
            json.text(u"multicast_mac", multicast_mac);
        });
        return std::nullopt;
    }
    const QString flipped = steps.universal ? u"（U/L 位 0 → 1；MAC 为全球管理地址）"_s
                                            : u"（U/L 位 1 → 0；MAC 为本地管理地址）"_s;
    std::vector<std::pair<QStringView, QString>> rows = {
        {u"MAC 地址", mac_text},
        {u"1. 分成两半", steps.halves},
        {u"2. 中间插入 ff:fe", steps.inserted},
        {u"3. U/L 位取反", steps.inverted + flipped},
        {u"接口标识", ipv6::interface_id_text(steps.interface_id)},
        {u"链路本地地址", ipv6::canonical_text(link_local)},
    };
    if (address)
        rows.push_back({u"地址", *address});
    rows.push_back({u"请求节点组播地址", ipv6::canonical_text(solicited)});
    rows.push_back({u"组播 MAC 地址", multicast_mac});
    out.text_block(labelled_lines(rows));
    return std::nullopt;
}

// --nat64 PREFIX/L ADDRESS.
std::optional<QString> compute_nat64(Operands operands, ResultWriter& out)
{
    if (operands.size() != 2)
        return u"--nat64 要两个操作数：NAT64 前缀/长度 和要转换的 IPv4 或 IPv6 地址"_s;
    const QString& given = operands[0];
    const notation::Parsed<ipv6::AddressInput> read = ipv6::read_address6(given);
    if (!read)
        return read.reason();
    const ipv6::AddressInput& input = read.value();
    if (!input.length_given || !ipv6::is_nat64_length(input.length))
        return quoted(given) + u"：NAT64 前缀的长度须为 32、40、48、56、64 或 96"_s;
    const ipv6::Block6 prefix = ipv6::block_of(input.address, input.length);
    if ((quint32(prefix.network >> 56) & 0xFF) != 0)
        return quoted(given) + u"：NAT64 前缀的第 64 到 71 位须为 0"_s;
    const QString& operand = operands[1];
    quint32 ipv4 = 0;
    Uint128 ipv6_address = 0;
    if (!operand.contains(u':') && !operand.contains(u'：')) {
        const notation::Parsed<quint32> v4 = ipv6::read_ipv4(operand);
        if (!v4)
            return v4.reason();
        ipv4 = v4.value();
        ipv6_address = ipv6::nat64_address(prefix, ipv4);
    } else {
        const notation::Parsed<Uint128> v6 = ipv6::read_plain_address6(operand);
        if (!v6)
            return v6.reason();
        ipv6_address = v6.value();
        const std::optional<quint32> inside = ipv6::nat64_ipv4(prefix, ipv6_address);
        if (!inside)
            return quoted(operand) + u"：不是前缀 "_s + ipv6::block_text(prefix) + u" 下按 NAT64 构造的地址"_s;
        ipv4 = *inside;
    }
    const QString prefix_text = ipv6::block_text(prefix);
    if (out.json()) {
        out.json_object([&](JsonWriter& json) {
            json.text(u"prefix", prefix_text);
            json.text(u"ipv4", address::dotted(ipv4));
            json.text(u"ipv6", ipv6::canonical_text(ipv6_address));
        });
    } else {
        out.text_block(labelled_lines({
            {u"NAT64 前缀", prefix_text},
            {u"IPv4 地址", address::dotted(ipv4)},
            {u"IPv6 地址", ipv6::canonical_text(ipv6_address)},
        }));
    }
    return std::nullopt;
}

std::optional<QString> compute_ula(Operands operands, ResultWriter& out)
{
    if (!operands.empty())
        return quoted(operands[0]) + u"：--ula 不带操作数"_s;
    const quint64 global_id = ipv6::random_global_id();
    const QString prefix = ipv6::block_text(ipv6::unique_local_prefix(global_id));
    if (out.json()) {
        out.json_object([&](JsonWriter& json) {
            json.text(u"prefix", prefix);
            json.text(u"global_id", ipv6::global_id_text(global_id));
        });
    } else {
        out.text_block(labelled_lines({{u"唯一本地前缀", prefix}, {u"全局 ID", ipv6::global_id_text(global_id)}}));
    }
    return std::nullopt;
}

std::optional<QString> compute(Operands operands, const Settings& settings, ResultWriter& out)
{
    const int modes = int(settings.value(u"split").has_value()) + int(settings.has(u"mac"))
        + int(settings.has(u"nat64")) + int(settings.has(u"ula"));
    if (modes > 1)
        return u"--split、--mac、--nat64 和 --ula 只能选用一个"_s;
    if (!settings.value(u"split") && (settings.value(u"from") || settings.value(u"count")))
        return u"--from 和 --count 只用于 --split"_s;
    if (settings.has(u"mac"))
        return compute_mac(operands, out);
    if (settings.has(u"nat64"))
        return compute_nat64(operands, out);
    if (settings.has(u"ula"))
        return compute_ula(operands, out);
    if (operands.size() > 1)
        return u"只要一个操作数：地址[/长度]"_s;
    if (settings.value(u"split"))
        return compute_split(operands, settings, out);
    return compute_address(operands, out);
}

constexpr Flag flags[] = {
    {u"split", u"把前缀划分为 /新长度 的子网：子网总数和从第 K 个起的 N 个子网", u"新长度"},
    {u"from", u"与 --split 同用：从第 K 个子网起（从 0 数，默认 0）", u"K"},
    {u"count", u"与 --split 同用：列出 N 个子网（默认 20）", u"N"},
    {u"mac", u"操作数为 MAC [前缀/64]：修改的 EUI-64 接口标识（逐步）、链路本地地址、请求节点组播地址，"
             "有前缀时还有其中的地址"},
    {u"nat64", u"操作数为 前缀/长度 地址：按 NAT64 前缀（长度 32、40、48、56、64 或 96）转换，IPv4 地址给出 "
               "IPv6 地址，IPv6 地址给出其中的 IPv4 地址"},
    {.name = u"ula", .description = u"随机生成一个唯一本地 /48 前缀（RFC 4193）", .complete_input = true},
};

} // namespace

const Subcommand& ipv6_command()
{
    static const Subcommand command{
        .name = u"ipv6",
        .aliases = {},
        .summary = u"IPv6 计算器：RFC 5952 地址、网络、地址数、反向区域、类型、内嵌 IPv4、EUI-64、子网划分",
        .synopsis = u"地址[/长度] | 前缀/长度 --split 新长度 | --mac MAC [前缀/64] | --nat64 前缀/长度 地址 | --ula",
        .description = u"给出 IPv6 地址的 RFC 5952 写法、完整写法、二进制和十进制值，网络地址、最后地址、地址数\n"
                       "（2^n 和精确值）、/64 子网数，PTR 名称和委派该前缀的 ip6.arpa 区域，IANA 登记的类型，\n"
                       "以及内嵌的 IPv4 地址（IPv4 映射、6to4、NAT64、ISATAP、Teredo）。\n"
                       "没有长度时取 64（几乎每个 IPv6 链路都是 /64；ipcalc-ng 和 sipcalc 取 128）。\n"
                       "地址可带区域（%eth0）和末尾的点分 IPv4 部分；长度为 0 到 128。\n",
        .flags = flags,
        .least_operands = 0,
        .most_operands = 2,
        .input = EachInput{compute},
    };
    return command;
}

} // namespace netcalc::cli
