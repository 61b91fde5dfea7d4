#pragma once

#include "core/vlsm/plan.h"

#include <QString>
#include <QStringList>

namespace netcalc::vlsm {

// The columns of a flat plan's subnet table, as its text report shows
// them.
enum class SubnetColumn {
    Name,
    HostsAsked,
    HostsUsable,
    Network, // "192.168.10.0/26"
    Mask,
    Wildcard,
    FirstHost,
    LastHost,
    Broadcast, // "无" for /31 and /32
};
inline constexpr int subnet_column_count = 9;

// "名称", "需求主机数", … in column order.
const QStringList& subnet_column_titles();

// The text of one cell of the subnet at `row` of plan.subnets, made when
// asked so that a table of 100,000 rows costs only what is shown.
QString subnet_cell(const Plan& plan, std::size_t row, SubnetColumn column);

// A whole row, in column order.
QStringList subnet_row(const Plan& plan, std::size_t row);

// "“仓库” 需要 /25，剩余最大空闲块为 /26" for each requirement not placed, in
// input order; only the first `most` of them.
QStringList unplaced_texts(const Plan& plan, std::size_t most = std::size_t(-1));

// "已分配 180 个地址，空闲 76 个，地址池共 256 个".
QString allocation_text(const Plan& plan);

// "利用率：主机 149 ÷ 已分配 180 = 82.8%，已分配 180 ÷ 地址池 256 = 70.3%".
QString utilisation_text(const Plan& plan);

// "空闲地址块：192.168.10.180/30、…" listing at most `shown` blocks and
// saying how many more there are; "空闲地址块：无" when the pool is full.
QString free_blocks_text(const Plan& plan, std::size_t shown);

} // namespace netcalc::vlsm
