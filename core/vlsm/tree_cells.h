#pragma once

#include "core/address/uint128.h"
#include "core/vlsm/tree_plan.h"

#include <QString>
#include <QStringView>
#include <span>
#include <vector>

namespace netcalc::vlsm {

// What a column of a tree plan's table shows.
enum class TreeColumn {
    Name,         // indented by its level, one ideographic space a level
    Asked,        // "12" (hosts or /64s), "/48", or empty for a parent sized by its children
    Usable,       // IPv4: the hosts the block holds
    Network,      // "10.0.0.0/24", "2001:db8::/48"
    Mask,         // IPv4
    Wildcard,     // IPv4
    FirstHost,    // IPv4
    LastHost,     // IPv4
    Broadcast,    // IPv4: "无" for /31 and /32
    Count64,      // IPv6: the /64 networks of the block, in decimal
    Utilisation,  // what is asked of the block, or its children's blocks, over its size: "75.0%"
    CanDouble,    // how many times the block can double in place (can_double_caption)
    Unaligned,    // the length before alignment rounded it ("/62"), empty when not rounded
    ReverseZones, // IPv6: its ip6.arpa zones, "、" between them
};

// One column as the table, the copy and the window show it.
struct TreeColumnSpec {
    TreeColumn column;
    QStringView title;
    bool count; // a number, aligned right
};

// What the column "可扩大" counts, in words, for its tip.
QString can_double_caption();

// The columns of a plan of the family `width` bits wide: an IPv4 plan the
// flat planner's nine and how often each block can double, an IPv6 plan
// its own.
std::span<const TreeColumnSpec> tree_columns(int width);

// The cells of a tree plan's table, one row a block in plan.subnets'
// order (parents before their children), then one row for each
// requirement left unplaced. Made once for a plan (linear time), each
// cell then made when asked, so a table of 100,000 rows costs only the
// rows on screen. The plan must outlive it.
class TreeCells
{
public:
    explicit TreeCells(const TreePlan& plan);

    std::size_t row_count() const { return m_plan->subnets.size() + m_plan->unplaced.size(); }
    std::span<const TreeColumnSpec> columns() const { return tree_columns(m_plan->width); }
    // The cell at `row` in the column; empty where the column has nothing
    // for it.
    QString cell(std::size_t row, TreeColumn column) const;
    // The requirement a row shows.
    const TreeRequirement& requirement(std::size_t row) const;

    // The text of the network cell of a requirement that did not fit.
    static QString unplaced_mark();

private:
    QString placed_cell(std::size_t index, TreeColumn column) const;
    QString asked_text(const TreeRequirement& requirement) const;

    const TreePlan* m_plan;
    // Per subnet, the sum of its children's blocks in units (addresses for
    // IPv4, /64s for IPv6), and whether it has any; both empty for a plan
    // without children.
    std::vector<address::Uint128> m_children_units;
    std::vector<bool> m_has_children;
};

// The units a block of `length` counts in its plan: addresses for IPv4,
// /64 networks for IPv6 (0 for a block longer than /64).
address::Uint128 tree_units(int width, int length);

// part ÷ whole to one decimal place, rounded half up, exactly: "82.8%";
// "—" when whole is 0.
QString exact_percent_text(address::Uint128 part, address::Uint128 whole);

} // namespace netcalc::vlsm
