#include "core/vlsm/tree_cells.h"

#include "core/address/address_range.h"
#include "core/ipv6/reverse_dns.h"
#include "core/vlsm/plan.h"
#include "core/vlsm/tree_planner.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::vlsm {
namespace {

using address::Uint128;
using C = TreeColumn;

// clang-format off
constexpr TreeColumnSpec columns4[] = {
    {C::Name, u"名称", false},
    {C::Asked, u"需求主机数", true},
    {C::Usable, u"可用主机数", true},
    {C::Network, u"网络/前缀", false},
    {C::Mask, u"掩码", false},
    {C::Wildcard, u"通配符掩码", false},
    {C::FirstHost, u"第一个主机", false},
    {C::LastHost, u"最后一个主机", false},
    {C::Broadcast, u"广播地址", false},
    {C::CanDouble, u"可扩大", true},
};
constexpr TreeColumnSpec columns6[] = {
    {C::Name, u"名称", false},
    {C::Asked, u"需求", true},
    {C::Network, u"子网", false},
    {C::Count64, u"/64 数", true},
    {C::Utilisation, u"利用率", true},
    {C::CanDouble, u"可扩大", true},
    {C::Unaligned, u"对齐前", true},
    {C::ReverseZones, u"反向区域", false},
};
// clang-format on

// The block of an IPv4 plan as the flat planner's helpers take it.
address::CidrBlock block4(const TreeBlock& block)
{
    return {quint32(block.network), block.prefix_length};
}

QString indented(const TreeRequirement& requirement)
{
    return QString(requirement.level, QChar(0x3000)) + requirement.name;
}

} // namespace

QString can_double_caption()
{
    return u"可原地扩大的次数：块的大小每次翻一倍，仍在上级之内，也不碰到同级的块"_s;
}

std::span<const TreeColumnSpec> tree_columns(int width)
{
    if (width == 128)
        return columns6;
    return columns4;
}

Uint128 tree_units(int width, int length)
{
    const int bits = width == 128 ? 64 - length : width - length;
    return bits < 0 ? Uint128(0) : Uint128(1) << bits;
}

QString exact_percent_text(Uint128 part, Uint128 whole)
{
    if (whole == 0)
        return u"—"_s;
    const Uint128 permille = (part * 2000 + whole) / (whole * 2);
    return address::decimal_text(permille / 10) + u'.' + QChar(u'0' + int(permille % 10)) + u'%';
}

TreeCells::TreeCells(const TreePlan& plan) : m_plan(&plan)
{
    // A flat list has no children to count: nothing to make for it.
    if (std::none_of(plan.requirements.begin(), plan.requirements.end(),
            [](const TreeRequirement& requirement) { return requirement.parent.has_value(); }))
        return;
    m_children_units.assign(plan.subnets.size(), 0);
    m_has_children.assign(plan.subnets.size(), false);
    const std::vector<std::optional<std::size_t>> of = subnet_of_requirement(plan);
    for (const TreeSubnet& subnet : plan.subnets) {
        const auto& parent = plan.requirements[subnet.requirement].parent;
        if (!parent || !of[*parent])
            continue;
        m_children_units[*of[*parent]] += tree_units(plan.width, subnet.block.prefix_length);
        m_has_children[*of[*parent]] = true;
    }
}

QString TreeCells::unplaced_mark() { return u"未分配"_s; }

const TreeRequirement& TreeCells::requirement(std::size_t row) const
{
    const std::size_t placed = m_plan->subnets.size();
    return m_plan->requirements[row < placed ? m_plan->subnets[row].requirement
                                             : m_plan->unplaced[row - placed].requirement];
}

QString TreeCells::asked_text(const TreeRequirement& requirement) const
{
    if (requirement.prefix_length)
        return u"/%1"_s.arg(*requirement.prefix_length);
    return requirement.count != 0 ? address::decimal_text(requirement.count) : QString();
}

QString TreeCells::cell(std::size_t row, TreeColumn column) const
{
    if (row < m_plan->subnets.size())
        return placed_cell(row, column);
    const TreeRequirement& left = requirement(row);
    switch (column) {
    case C::Name: return indented(left);
    case C::Asked: return asked_text(left);
    case C::Network: return unplaced_mark();
    default: return {};
    }
}

QString TreeCells::placed_cell(std::size_t index, TreeColumn column) const
{
    const TreePlan& plan = *m_plan;
    const TreeSubnet& subnet = plan.subnets[index];
    const TreeRequirement& asked = plan.requirements[subnet.requirement];
    const TreeBlock& block = subnet.block;
    const int width = plan.width;
    switch (column) {
    case C::Name: return indented(asked);
    case C::Asked: return asked_text(asked);
    case C::Usable: return QString::number(usable_hosts(block.prefix_length));
    case C::Network: return tree_block_text(block, width);
    case C::Mask: return address::dotted(address::netmask_of(block.prefix_length));
    case C::Wildcard: return address::dotted(~address::netmask_of(block.prefix_length));
    case C::FirstHost: return address::dotted(host_range(block4(block)).first_host);
    case C::LastHost: return address::dotted(host_range(block4(block)).last_host);
    case C::Broadcast: {
        const std::optional<quint32> broadcast = host_range(block4(block)).broadcast;
        return broadcast ? address::dotted(*broadcast) : u"无"_s;
    }
    case C::Count64: return block_count_text(width, block.prefix_length, true);
    case C::Utilisation: {
        if (!m_has_children.empty() && m_has_children[index])
            return exact_percent_text(m_children_units[index], tree_units(width, block.prefix_length));
        if (asked.count == 0)
            return {};
        const Uint128 room = width == 128 ? tree_units(width, block.prefix_length)
                                          : Uint128(usable_hosts(block.prefix_length));
        return exact_percent_text(asked.count, room);
    }
    case C::CanDouble: return QString::number(subnet.can_double);
    case C::Unaligned:
        return subnet.unaligned_length == block.prefix_length ? QString() : u"/%1"_s.arg(subnet.unaligned_length);
    case C::ReverseZones:
        return ipv6::reverse_zones({block.network, block.prefix_length}).join(u'、');
    }
    return {};
}

} // namespace netcalc::vlsm
