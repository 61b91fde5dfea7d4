#include "core/summarise/device_commands.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

QString or_default(const QString& field, const QString& fallback)
{
    const QString trimmed = field.trimmed();
    return trimmed.isEmpty() ? fallback : trimmed;
}

QString address_mask(const address::CidrBlock& block)
{
    return address::dotted(block.network) + u' ' + address::dotted(address::netmask_of(block.prefix_length));
}

QString address_length(const address::CidrBlock& block)
{
    return address::dotted(block.network) + u' ' + QString::number(block.prefix_length);
}

template <typename Line>
QString lines(QString head, std::span<const address::CidrBlock> blocks, Line line)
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
        const QString name = or_default(fields.name, u"SUMMARY"_s);
        return lines({}, blocks, [&](const address::CidrBlock& b, int i) -> QString {
            return u"ip prefix-list %1 seq %2 permit %3"_s.arg(name).arg(5 * (i + 1)).arg(address::cidr_text(b));
        });
    }
    case CommandFamily::ospf: {
        const QString area = or_default(fields.area, u"0"_s);
        return lines(u"router ospf "_s + or_default(fields.number, u"1"_s) + u'\n', blocks,
            [&](const address::CidrBlock& b, int) -> QString { return u" area "_s + area + u" range "_s + address_mask(b); });
    }
    case CommandFamily::eigrp: {
        const QString as = or_default(fields.number, u"100"_s);
        return lines(u"interface "_s + or_default(fields.interface_name, u"GigabitEthernet0/0"_s) + u'\n', blocks,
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
        const QString head = (huawei ? u"ip ip-prefix "_s : u"ip prefix-list "_s) + or_default(fields.name, u"SUMMARY"_s);
        return lines({}, blocks, [&](const address::CidrBlock& b, int i) -> QString {
            return u"%1 index %2 permit %3"_s.arg(head).arg(10 * (i + 1)).arg(address_length(b));
        });
    }
    case CommandFamily::ospf: {
        const QString head = u"ospf "_s + or_default(fields.number, u"1"_s) + u"\n area "_s
            + or_default(fields.area, u"0"_s) + u'\n';
        return lines(head, blocks, [](const address::CidrBlock& b, int) -> QString { return u"  abr-summary "_s + address_mask(b); });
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

QString device_commands(
    Vendor vendor, CommandFamily family, std::span<const address::CidrBlock> blocks, const DeviceFields& fields)
{
    return vendor == Vendor::cisco ? cisco(family, blocks, fields) : vrp_like(vendor, family, blocks, fields);
}

} // namespace netcalc
