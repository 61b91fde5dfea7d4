#pragma once

#include "core/prefix_list/fewest_lines.h"

#include <QString>
#include <QStringList>

namespace netcalc::prefix_list {

// "ge 24 le 24", "le 24", "" : the line's length range as it is written.
template <class F>
QString range_text(const PrefixListLine<F>& line);

// The answer's heading for one family: "IPv4 前缀列表：2 条，已证明最少；目标
// 255 条路由", or with "找到 N 条，至少需要 L 条" where no proof was found.
template <class F>
QString answer_heading(const PrefixListAnswer<F>& answer, std::size_t routes);

// The answer for one family as the report shows it: answer_heading, one
// row per line (action, prefix, range), then, after a blank line,
// `commands` when there are any.
template <class F>
QStringList answer_report_lines(const PrefixListAnswer<F>& answer, std::size_t routes, const QStringList& commands);

// How a pasted list decides one route, as a line of text:
// "10.1.2.0/24  deny  第 2 行" (the input line of the deciding list line),
// "10.9.0.0/16  deny  隐含的 deny" when `line` is 0 (no line matches).
QString match_text(const QString& route, Action action, qint64 line);

extern template QString range_text<address::V4>(const PrefixListLine<address::V4>&);
extern template QString range_text<address::V6>(const PrefixListLine<address::V6>&);
extern template QString answer_heading<address::V4>(const PrefixListAnswer<address::V4>&, std::size_t);
extern template QString answer_heading<address::V6>(const PrefixListAnswer<address::V6>&, std::size_t);
extern template QStringList answer_report_lines<address::V4>(const PrefixListAnswer<address::V4>&, std::size_t, const QStringList&);
extern template QStringList answer_report_lines<address::V6>(const PrefixListAnswer<address::V6>&, std::size_t, const QStringList&);

} // namespace netcalc::prefix_list
