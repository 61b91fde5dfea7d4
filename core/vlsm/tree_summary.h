#pragma once

#include "core/vlsm/tree_plan.h"

#include <QString>
#include <QStringList>

namespace netcalc::vlsm {

// The summary of a tree plan in words, as the planner's window shows it
// under its table. Counts are in addresses for IPv4 and in /64 networks
// for IPv6 (tree_units), in decimal.

// "空闲地址块：10.0.0.192/26、…" listing at most `shown` of the blocks the
// top level leaves of the pool and saying how many more there are;
// "空闲地址块：无" when the pool is full.
QString tree_free_text(const TreePlan& plan, std::size_t shown);

// "已分配 180 个地址，空闲 76 个，地址池共 256 个" (IPv6: "个 /64"): the top
// level's blocks against the pool.
QString tree_allocation_text(const TreePlan& plan);

// What the last level asks of its blocks and what the top level takes of
// the pool: "利用率：主机 149 ÷ 已分配 180 = 82.8%，已分配 180 ÷ 地址池 256 =
// 70.3%" for a flat IPv4 plan; a tree names the blocks without children
// "末级子网", IPv6 counts "/64".
QString tree_utilisation_text(const TreePlan& plan);

// What aligning took of the pool beyond what the same tree takes
// unaligned, in tree_units, each unit counted once: for each top-level
// block its size less its unaligned size (for a parent sized by its
// children, what those children would take unaligned, so their rounding is
// in its own), plus what the blocks inside a block of a size of its own
// round there (the same way, at every depth). 0 for an unaligned plan.
address::Uint128 tree_alignment_cost(const TreePlan& plan);

// The alignment's cost in words: "按半字节对齐多占 236 个 /64（2 块对齐前更
// 小）", the blocks counted whose length was rounded; empty when the plan is
// not aligned.
QString tree_alignment_text(const TreePlan& plan);

// "“仓库” 需要 /23，剩余最大空闲块为 /25" for each requirement not placed, in
// input order, a child's free block the largest its parent has left; the
// first `most` of them.
QStringList tree_unplaced_texts(const TreePlan& plan, std::size_t most = std::size_t(-1));

} // namespace netcalc::vlsm
