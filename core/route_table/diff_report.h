#pragma once

#include "core/route_table/route_diff.h"

#include <QStringList>
#include <QStringView>
#include <functional>

namespace netcalc::route_table {

// "10.1.0.0/16 经 192.0.2.1、192.0.2.2（OSPF，优先级 10，开销 2）": a route as
// the report writes it, the parts the table gave.
template <class F>
QString route_text(const Route<F>& route);

// The same without the prefix: "经 192.0.2.1（OSPF，优先级 10，开销 2）",
// what a table cell beside the prefix shows; empty when the table gave
// nothing but the prefix.
template <class F>
QString route_facts_text(const Route<F>& route);

// "10.1.1.2 Vlanif10、10.1.2.2 Vlanif20": a route's next hops as the report
// lists them, "无下一跳" for none.
QString next_hops_text(const QStringList& hops);

// Where a lost block's traffic goes now: "默认路由 经 10.0.0.1" when it
// falls to the default route, "无路由" when to nothing.
QString lost_to_text(const QStringList& after);

// "IPv4：新增 1 条，删除 1 条，变化 1 条；改走别处 2 块，失去路由 1 块": one
// line of counts for each family the diff has, IPv4 first.
QStringList diff_totals_lines(const TableDiff& diff);

// The diff in Chinese, one family after the other (a family neither
// table names left out): the routes added, removed and changed, then the
// blocks whose traffic moved or was lost, before → after. Each line is
// handed to `line` as it is written (no line end), and lives only for
// the call: a diff of a million routes is written in constant memory.
void write_diff_report(const TableDiff& diff, const std::function<void(QStringView line)>& line);

// The same lines in a list.
QStringList diff_report_lines(const TableDiff& diff);

} // namespace netcalc::route_table
