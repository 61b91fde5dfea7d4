#include "core/summarise/device_commands.h"

#include "core/device/field_text.h"
#include "core/ipv6/address6.h"

#include <QRegularExpression>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::summarise {
namespace {

// The number field is the OSPF process (default 1) or the EIGRP AS
// (default 100): its default depends on the command.
QString or_default(const QString& number, const QString& fallback)
{
    return number.isEmpty() ? fallback : number;
}

// The longest prefix-list name each vendor takes; Cisco IOS sets none.
qsizetype longest_prefix_list_name(Vendor vendor, device::ComwareRelease comware)
{
    switch (vendor) {
    case Vendor::cisco:
        break;
    case Vendor::huawei:
        return 169;
    case Vendor::h3c:
        return comware == device::ComwareRelease::comware5 ? 19 : 63;
    }
    return std::numeric_limits<qsizetype>::max();
}

// An IOS interface: its type (letters, "Port-channel" has a hyphen), an
// optional blank, and its number's parts joined by "/", "." or ":".
const QRegularExpression& interface_pattern()
{
    static const QRegularExpression pattern(u"^([A-Za-z][A-Za-z-]*) ?([0-9]+(?:[/.:][0-9]+)*)$"_s);
    return pattern;
}

QString address_mask(const address::CidrBlock& block)
{
    return address::dotted(block.network) + u' ' + address::dotted(address::netmask_of(block.prefix_length));
}

QString address_length(const address::CidrBlock& block)
{
    return address::dotted(block.network) + u' ' + QString::number(block.prefix_length);
}

// "2001:db8::/32" and "2001:db8:: 32".
using ipv6::Block6;
QString prefix_slash_length(const Block6& block) { return ipv6::block_text(block); }
QString prefix_blank_length(const Block6& block)
{
    return ipv6::canonical_text(block.network, false) + u' ' + QString::number(block.prefix_length);
}

template <typename Block, typename Line>
QString lines(QString head, std::span<const Block> blocks, Line line)
{
    QString text = std::move(head);
    for (std::size_t i = 0; i < blocks.size(); ++i)
        text += line(blocks[i], int(i)) + u'\n';
    return text;
}

QString cisco(CommandFamily family, std::span<const address::CidrBlock> blocks, const DeviceFields& fields)
{
    switch (family) {
    case CommandFamily::static_route:
        return lines({}, blocks, [](const address::CidrBlock& b, int) -> QString { return u"ip route "_s + address_mask(b) + u" Null0"_s; });
    case CommandFamily::prefix_list: {
        const QString name = fields.name;
        return lines({}, blocks, [&](const address::CidrBlock& b, int i) -> QString {
            return u"ip prefix-list %1 seq %2 permit %3"_s.arg(name).arg(5 * (i + 1)).arg(address::cidr_text(b));
        });
    }
    case CommandFamily::ospf: {
        const QString area = fields.area;
        return lines(u"router ospf "_s + or_default(fields.number, u"1"_s) + u'\n', blocks,
            [&](const address::CidrBlock& b, int) -> QString { return u" area "_s + area + u" range "_s + address_mask(b); });
    }
    case CommandFamily::eigrp: {
        const QString as = or_default(fields.number, u"100"_s);
        return lines(u"interface "_s + fields.interface_name + u'\n', blocks,
            [&](const address::CidrBlock& b, int) -> QString { return u" ip summary-address eigrp "_s + as + u' ' + address_mask(b); });
    }
    }
    return {};
}

// Huawei VRP and H3C Comware share the OSPF view; they differ in the null
// interface's name and the prefix list's keyword.
QString vrp_like(Vendor vendor, CommandFamily family, std::span<const address::CidrBlock> blocks, const DeviceFields& fields)
{
    const bool huawei = vendor == Vendor::huawei;
    switch (family) {
    case CommandFamily::static_route: {
        const QString null = huawei ? u" NULL0"_s : u" NULL 0"_s;
        return lines({}, blocks, [&](const address::CidrBlock& b, int) -> QString { return u"ip route-static "_s + address_length(b) + null; });
    }
    case CommandFamily::prefix_list: {
        // Huawei VRP and Comware 5 write `ip ip-prefix`, Comware 7 `ip prefix-list`.
        const bool ip_prefix = huawei || fields.comware == device::ComwareRelease::comware5;
        const QString head = (ip_prefix ? u"ip ip-prefix "_s : u"ip prefix-list "_s) + fields.name;
        return lines({}, blocks, [&](const address::CidrBlock& b, int i) -> QString {
            return u"%1 index %2 permit %3"_s.arg(head).arg(10 * (i + 1)).arg(address_length(b));
        });
    }
    case CommandFamily::ospf: {
        const QString head = u"ospf "_s + or_default(fields.number, u"1"_s) + u"\n area "_s + fields.area + u'\n';
        return lines(head, blocks, [](const address::CidrBlock& b, int) -> QString { return u"  abr-summary "_s + address_mask(b); });
    }
    case CommandFamily::eigrp:
        break;
    }
    return {};
}

// IPv6: Cisco writes a prefix with its length after "/", VRP and Comware
// after a blank; OSPFv3 has its own process view on all three.
QString cisco6(CommandFamily family, std::span<const Block6> blocks, const DeviceFields& fields)
{
    switch (family) {
    case CommandFamily::static_route:
        return lines({}, blocks, [](const Block6& b, int) -> QString { return u"ipv6 route "_s + prefix_slash_length(b) + u" Null0"_s; });
    case CommandFamily::prefix_list: {
        const QString name = fields.name;
        return lines({}, blocks, [&](const Block6& b, int i) -> QString {
            return u"ipv6 prefix-list %1 seq %2 permit %3"_s.arg(name).arg(5 * (i + 1)).arg(prefix_slash_length(b));
        });
    }
    case CommandFamily::ospf: {
        const QString area = fields.area;
        return lines(u"ipv6 router ospf "_s + or_default(fields.number, u"1"_s) + u'\n', blocks,
            [&](const Block6& b, int) -> QString { return u" area "_s + area + u" range "_s + prefix_slash_length(b); });
    }
    case CommandFamily::eigrp: {
        const QString as = or_default(fields.number, u"100"_s);
        return lines(u"interface "_s + fields.interface_name + u'\n', blocks, [&](const Block6& b, int) -> QString {
            return u" ipv6 summary-address eigrp "_s + as + u' ' + prefix_slash_length(b);
        });
    }
    }
    return {};
}

QString vrp_like6(Vendor vendor, CommandFamily family, std::span<const Block6> blocks, const DeviceFields& fields)
{
    const bool huawei = vendor == Vendor::huawei;
    switch (family) {
    case CommandFamily::static_route: {
        const QString null = huawei ? u" NULL0"_s : u" NULL 0"_s;
        return lines({}, blocks, [&](const Block6& b, int) -> QString { return u"ipv6 route-static "_s + prefix_blank_length(b) + null; });
    }
    case CommandFamily::prefix_list: {
        // Huawei VRP and Comware 5 write `ip ipv6-prefix`, Comware 7 `ipv6 prefix-list`.
        const bool ip_prefix = huawei || fields.comware == device::ComwareRelease::comware5;
        const QString head = (ip_prefix ? u"ip ipv6-prefix "_s : u"ipv6 prefix-list "_s) + fields.name;
        return lines({}, blocks, [&](const Block6& b, int i) -> QString {
            return u"%1 index %2 permit %3"_s.arg(head).arg(10 * (i + 1)).arg(prefix_blank_length(b));
        });
    }
    case CommandFamily::ospf: {
        const QString head = u"ospfv3 "_s + or_default(fields.number, u"1"_s) + u"\n area "_s + fields.area + u'\n';
        return lines(head, blocks, [](const Block6& b, int) -> QString { return u"  abr-summary "_s + prefix_blank_length(b); });
    }
    case CommandFamily::eigrp:
        break;
    }
    return {};
}

} // namespace

QString command_family_name(CommandFamily family)
{
    switch (family) {
    case CommandFamily::static_route:
        return u"静态路由"_s;
    case CommandFamily::prefix_list:
        return u"前缀列表"_s;
    case CommandFamily::ospf:
        return u"OSPF 区域汇总"_s;
    case CommandFamily::eigrp:
        return u"EIGRP 汇总"_s;
    }
    return {};
}

std::span<const CommandFamily> command_families(Vendor vendor)
{
    static constexpr CommandFamily cisco_families[] = {
        CommandFamily::static_route, CommandFamily::prefix_list, CommandFamily::ospf, CommandFamily::eigrp};
    static constexpr CommandFamily vrp_families[] = {
        CommandFamily::static_route, CommandFamily::prefix_list, CommandFamily::ospf};
    if (vendor == Vendor::cisco)
        return cisco_families;
    return vrp_families;
}

notation::Parsed<DeviceFields> checked_fields(Vendor vendor, const DeviceFields& fields)
{
    DeviceFields checked;
    checked.comware = fields.comware;

    checked.name = device::folded_field(fields.name);
    if (checked.name.isEmpty())
        checked.name = u"SUMMARY"_s;
    const qsizetype longest = longest_prefix_list_name(vendor, fields.comware);
    if (!device::is_plain_name(checked.name))
        return notation::refused(u"前缀列表名称应为一个词：ASCII 字母、数字或符号，不含空格、引号和问号"_s);
    if (checked.name.size() > longest)
        return notation::refused(u"前缀列表名称至多 %1 个字符"_s.arg(longest));

    // An empty number stays empty: its default depends on the command.
    const QString number = device::folded_field(fields.number);
    if (!number.isEmpty()) {
        const auto value = device::number_in(number, 1, 65535);
        if (!value)
            return notation::refused(vendor == Vendor::cisco ? u"编号应为 1–65535 的整数（OSPF 进程号、EIGRP 自治系统号）"_s
                                           : u"编号应为 1–65535 的整数（OSPF 进程号）"_s);
        checked.number = QString::number(*value);
    }

    const QString area = device::folded_field(fields.area);
    if (area.isEmpty()) {
        checked.area = u"0"_s;
    } else if (const auto written = device::ospf_area(area)) {
        checked.area = *written;
    } else {
        return notation::refused(u"OSPF 区域应为 0–4294967295 的整数或点分十进制（如 0.0.0.1）"_s);
    }

    if (vendor == Vendor::cisco) {
        const QString name = device::folded_field(fields.interface_name);
        if (name.isEmpty()) {
            checked.interface_name = u"GigabitEthernet0/0"_s;
        } else {
            const QRegularExpressionMatch match = interface_pattern().match(name);
            if (!match.hasMatch())
                return notation::refused(u"接口应写成设备上的接口名，类型加编号，如 GigabitEthernet0/0、Gi0/1 或 Serial0/0/0.100"_s);
            checked.interface_name = match.captured(1) + match.captured(2);
        }
    }
    return checked;
}

QString device_commands(
    Vendor vendor, CommandFamily family, std::span<const address::CidrBlock> blocks, const DeviceFields& fields)
{
    const auto checked = checked_fields(vendor, fields);
    if (!checked)
        return {};
    const DeviceFields* written = &*checked;
    if (vendor == Vendor::cisco)
        return cisco(family, blocks, *written);
    return vrp_like(vendor, family, blocks, *written);
}

QString device_commands(
    Vendor vendor, CommandFamily family, std::span<const address::Block<address::V6>> blocks, const DeviceFields& fields)
{
    const auto checked = checked_fields(vendor, fields);
    if (!checked)
        return {};
    if (vendor == Vendor::cisco)
        return cisco6(family, blocks, *checked);
    return vrp_like6(vendor, family, blocks, *checked);
}

} // namespace netcalc::summarise
