#include "core/vlsm/plan_cells.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc::vlsm {
namespace {

QString percent_text(quint64 part, quint64 whole)
{
    if (whole == 0)
        return u"—"_s;
    return QString::number(100.0 * double(part) / double(whole), 'f', 1) + u'%';
}

} // namespace

const QStringList& subnet_column_titles()
{
    static const QStringList titles{u"名称"_s, u"需求主机数"_s, u"可用主机数"_s, u"网络/前缀"_s, u"掩码"_s,
        u"通配符掩码"_s, u"第一个主机"_s, u"最后一个主机"_s, u"广播地址"_s};
    return titles;
}

QString subnet_cell(const Plan& plan, std::size_t row, SubnetColumn column)
{
    const PlannedSubnet& subnet = plan.subnets[row];
    const address::CidrBlock block = subnet.block;
    switch (column) {
    case SubnetColumn::Name: return plan.requirements[subnet.requirement].name;
    case SubnetColumn::HostsAsked: return QString::number(plan.requirements[subnet.requirement].hosts);
    case SubnetColumn::HostsUsable: return QString::number(usable_hosts(block.prefix_length));
    case SubnetColumn::Network: return address::cidr_text(block);
    case SubnetColumn::Mask: return address::dotted(address::netmask_of(block.prefix_length));
    case SubnetColumn::Wildcard: return address::dotted(~address::netmask_of(block.prefix_length));
    case SubnetColumn::FirstHost: return address::dotted(host_range(block).first_host);
    case SubnetColumn::LastHost: return address::dotted(host_range(block).last_host);
    case SubnetColumn::Broadcast: {
        const std::optional<quint32> broadcast = host_range(block).broadcast;
        return broadcast ? address::dotted(*broadcast) : u"无"_s;
    }
    }
    return {};
}

QStringList subnet_row(const Plan& plan, std::size_t row)
{
    QStringList cells;
    cells.reserve(subnet_column_count);
    for (int column = 0; column < subnet_column_count; ++column)
        cells.append(subnet_cell(plan, row, SubnetColumn(column)));
    return cells;
}

QStringList unplaced_texts(const Plan& plan, std::size_t most)
{
    const std::optional<int> largest = largest_free_prefix_length(plan);
    const QString left = largest ? u"剩余最大空闲块为 /%1"_s.arg(*largest) : u"地址池已无空闲地址"_s;
    QStringList texts;
    for (const UnplacedRequirement& unplaced : plan.unplaced) {
        if (std::size_t(texts.size()) == most)
            break;
        const QString name = u'“' + plan.requirements[unplaced.requirement].name + u'”';
        if (unplaced.needed_prefix_length)
            texts.append(u"%1 需要 /%2，"_s.arg(name, QString::number(*unplaced.needed_prefix_length)) + left);
        else
            texts.append(name + u" 需要的地址超过整个 IPv4 地址空间"_s);
    }
    return texts;
}

QString allocation_text(const Plan& plan)
{
    return u"已分配 %1 个地址，空闲 %2 个，地址池共 %3 个"_s.arg(plan.addresses_allocated)
        .arg(plan.pool_addresses - plan.addresses_allocated)
        .arg(plan.pool_addresses);
}

QString utilisation_text(const Plan& plan)
{
    return u"利用率：主机 %1 ÷ 已分配 %2 = %3，已分配 %2 ÷ 地址池 %4 = %5"_s.arg(
        QString::number(plan.hosts_placed), QString::number(plan.addresses_allocated),
        percent_text(plan.hosts_placed, plan.addresses_allocated), QString::number(plan.pool_addresses),
        percent_text(plan.addresses_allocated, plan.pool_addresses));
}

QString free_blocks_text(const Plan& plan, std::size_t shown)
{
    if (plan.free.empty())
        return u"空闲地址块：无"_s;
    QStringList blocks;
    for (std::size_t i = 0; i < plan.free.size() && i < shown; ++i)
        blocks.append(address::cidr_text(plan.free[i]));
    QString text = u"空闲地址块："_s + blocks.join(u'、');
    if (plan.free.size() > shown)
        text += u" 等，共 %1 块"_s.arg(plan.free.size());
    return text;
}

} // namespace netcalc::vlsm
