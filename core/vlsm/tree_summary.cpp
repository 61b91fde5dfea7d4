/*
 * Turns a TreePlan into Chinese sentences about its free blocks, allocation, utilisation,
 * alignment cost and the requirements that found no place. The functions take the plan as const
 * and keep nothing between calls, so their order doesn't matter. Subnets and requirements are
 * numbered separately: a subnet names its requirement by index, and subnet_of_requirement gives
 * the way back, empty where a requirement was not placed. Totals are sums of tree_units, worded as
 * addresses for IPv4 and as /64 networks for width 128.
 */
#include "core/vlsm/tree_summary.h"

#include "core/vlsm/tree_cells.h"
#include "core/vlsm/tree_planner.h"

#include <algorithm>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::vlsm {
namespace {

using address::Uint128;

QString unit_text(int width)
{
    return width == 128 ? u"个 /64"_s : u"个地址"_s;
}

// Whether each subnet has a placed child.
std::vector<bool> parents_of(const TreePlan& plan)
{
    const std::vector<std::optional<std::size_t>> of = subnet_of_requirement(plan);
    std::vector<bool> parent(plan.subnets.size(), false);
    for (const TreeSubnet& subnet : plan.subnets) {
        // The parent index is a requirement's, so it goes through `of` before it can mark a
        // subnet; an unplaced parent has no entry to mark.
        if (const auto& up = plan.requirements[subnet.requirement].parent; up && of[*up])
            parent[*of[*up]] = true;
    }
    return parent;
}

// The longest prefix of the largest block the fewest blocks of each free
// run hold, none when nothing is free.
std::optional<int> largest_of(const std::vector<TreeBlock>& free)
{
    std::optional<int> largest;
    // A shorter prefix is a larger block, so the minimum is wanted: /26, /24 and /28 give 24.
    for (const TreeBlock& block : free)
        largest = std::min(largest.value_or(block.prefix_length), block.prefix_length);
    return largest;
}

} // namespace

QString tree_free_text(const TreePlan& plan, std::size_t shown)
{
    if (plan.free.empty())
        return u"空闲地址块：无"_s;
    QStringList blocks;
    // At most `shown` blocks are written out; the suffix below then gives the full count, not the
    // number left out.
    for (std::size_t i = 0; i < plan.free.size() && i < shown; ++i)
        blocks.append(tree_block_text(plan.free[i], plan.width));
    QString text = u"空闲地址块："_s + blocks.join(u'、');
    if (plan.free.size() > shown)
        text += u" 等，共 %1 块"_s.arg(plan.free.size());
    return text;
}

QString tree_allocation_text(const TreePlan& plan)
{
    Uint128 pool = 0, allocated = 0;
    for (const TreeBlock& block : plan.pool)
        pool += tree_units(plan.width, block.prefix_length);
    // Only top-level subnets count, since a child's block lies inside its parent's and would be
    // added twice. The subtraction below relies on these blocks lying in the pool without overlap.
    for (const TreeSubnet& subnet : plan.subnets) {
        if (!plan.requirements[subnet.requirement].parent)
            allocated += tree_units(plan.width, subnet.block.prefix_length);
    }
    return u"已分配 %1 %2，空闲 %3 个，地址池共 %4 个"_s.arg(address::decimal_text(allocated), unit_text(plan.width),
        address::decimal_text(pool - allocated), address::decimal_text(pool));
}

QString tree_utilisation_text(const TreePlan& plan)
{
    const std::vector<bool> parent = parents_of(plan);
    Uint128 asked = 0, leaves = 0, top = 0, pool = 0;
    bool tree = false;
    for (const TreeBlock& block : plan.pool)
        pool += tree_units(plan.width, block.prefix_length);
    for (std::size_t s = 0; s < plan.subnets.size(); ++s) {
        const TreeSubnet& subnet = plan.subnets[s];
        const TreeRequirement& r = plan.requirements[subnet.requirement];
        const Uint128 units = tree_units(plan.width, subnet.block.prefix_length);
        tree = tree || r.parent.has_value();
        if (!r.parent)
            top += units;
        // Demand is compared with subnets that have no placed child, while the share of the pool
        // uses the top level; a parent in between enters neither sum.
        if (!parent[s]) {
            leaves += units;
            asked += r.count;
        }
    }
    const QString leaf_name = tree ? u"末级子网"_s : u"已分配"_s;
    const QString asked_name = plan.width == 128 ? u"/64 需求"_s : u"主机"_s;
    QString text = u"利用率：%1 %2 ÷ %3 %4 = %5，已分配 %6 ÷ 地址池 %7 = %8"_s.arg(asked_name,
        address::decimal_text(asked), leaf_name, address::decimal_text(leaves), exact_percent_text(asked, leaves),
        address::decimal_text(top), address::decimal_text(pool), exact_percent_text(top, pool));
    if (plan.width == 128)
        text += u"（以 /64 计）"_s;
    return text;
}

Uint128 tree_alignment_cost(const TreePlan& plan)
{
    const std::vector<std::optional<std::size_t>> of = subnet_of_requirement(plan);
    // What the blocks inside each subnet add to its own rounding; children
    // come after their parents, so a subnet's is complete when it is reached.
    std::vector<Uint128> inside(plan.subnets.size(), 0);
    Uint128 cost = 0;
    // Runs backwards so that each subnet has handed its total to its parent before the parent is
    // read; an empty plan skips the loop and costs 0.
    for (std::size_t s = plan.subnets.size(); s-- > 0;) {
        const TreeSubnet& subnet = plan.subnets[s];
        // What rounding added to this block alone: an IPv4 /26 widened to /24 gives 256 - 64 =
        // 192.
        const Uint128 own = tree_units(plan.width, subnet.block.prefix_length)
            - tree_units(plan.width, subnet.unaligned_length);
        const auto& up = plan.requirements[subnet.requirement].parent;
        if (!up) {
            cost += own + inside[s];
            continue;
        }
        // Dereferenced unchecked: a placed subnet's parent must itself be placed.
        const std::size_t parent = *of[*up];
        // A parent sized by its children already counts their rounding.
        const bool sized_by_children = !own_prefix_length(plan.requirements[*up], plan.width, plan.options);
        // With a parent of fixed size the child's rounding uses up room inside it, so `own` is
        // added, 192 in the example above. Otherwise only what lies deeper is passed up, or the
        // same rounding would count twice.
        inside[parent] += sized_by_children ? inside[s] : own + inside[s];
    }
    return cost;
}

QString tree_alignment_text(const TreePlan& plan)
{
    if (!plan.options.align)
        return {};
    std::size_t rounded = 0;
    for (const TreeSubnet& subnet : plan.subnets)
        rounded += subnet.unaligned_length != subnet.block.prefix_length;
    const QString step = plan.width == 128 ? u"半字节"_s : u"字节"_s;
    if (rounded == 0)
        return u"按%1对齐：没有块因对齐而变大"_s.arg(step);
    // The first arg fills %1 to %3 with strings, leaving %4 for the number.
    return u"按%1对齐多占 %2 %3（%4 块对齐前更小）"_s
        .arg(step, address::decimal_text(tree_alignment_cost(plan)), unit_text(plan.width))
        .arg(rounded);
}

QStringList tree_unplaced_texts(const TreePlan& plan, std::size_t most)
{
    const std::vector<std::optional<std::size_t>> of = subnet_of_requirement(plan);
    // The empty key stands for the pool itself. An empty value means nothing is free there, a
    // result worth keeping too, so the lookup tests for the key and not the value.
    std::map<std::optional<std::size_t>, std::optional<int>> largest; // by parent subnet, computed once each
    const auto largest_in = [&](std::optional<std::size_t> subnet) {
        auto found = largest.find(subnet);
        if (found == largest.end())
            found = largest.emplace(subnet, largest_of(subnet ? free_within(plan, subnet) : plan.free)).first;
        return found->second;
    };
    const QString family = plan.width == 128 ? u"IPv6"_s : u"IPv4"_s;
    QStringList texts;
    for (const TreeUnplaced& unplaced : plan.unplaced) {
        if (std::size_t(texts.size()) == most)
            break;
        const TreeRequirement& r = plan.requirements[unplaced.requirement];
        const QString name = u'“' + r.path + u'”';
        // Must come first: past this check a parent is known to be placed, so an empty `in` below
        // can only mean a top-level requirement, measured against the pool's free blocks.
        if (r.parent && !of[*r.parent]) {
            texts.append(u"%1 的上级 “%2” 未分配"_s.arg(name, plan.requirements[*r.parent].path));
            continue;
        }
        if (!unplaced.needed_prefix_length) {
            texts.append(name + u" 需要的地址超过整个 %1 地址空间"_s.arg(family));
            continue;
        }
        const std::optional<std::size_t> in = r.parent ? of[*r.parent] : std::nullopt;
        const std::optional<int> left = largest_in(in);
        const QString where = r.parent ? u"“%1” 内"_s.arg(plan.requirements[*r.parent].path) : QString();
        texts.append(u"%1 需要 /%2，"_s.arg(name).arg(*unplaced.needed_prefix_length)
            + (left ? u"%1剩余最大空闲块为 /%2"_s.arg(where).arg(*left)
                    : (r.parent ? where + u"已无空闲地址"_s : u"地址池已无空闲地址"_s)));
    }
    return texts;
}

} // namespace netcalc::vlsm
