#pragma once

#include "core/sets/set_operation.h"

#include <QString>
#include <QStringList>

namespace netcalc::sets {

// "IPv4：2 个范围，38 块，3705077760 个地址", one line for each family the
// result has (IPv4 first; "IPv4：空" for an empty set); "两个列表中都没有地址"
// when it has neither.
QStringList set_totals_lines(const SetResult& result);

// "A 与 B 有共同地址的行（3 对）：", "（只列出其中 N 对）" when the sweep
// stopped at its limit, "A 与 B 没有共同地址的行" without a pair.
QString overlaps_caption(const OverlapList& overlaps);

// "10.0.0.0 - 10.255.255.255（16777216 个地址）": a range of either family.
QString counted_range_text(const address::Range<address::V4>& range);
QString counted_range_text(const address::Range<address::V6>& range);

// The exact number of addresses of one range, in decimal digits.
QString range_count_text(const address::Range<address::V4>& range);
QString range_count_text(const address::Range<address::V6>& range);

// The whole answer as a report: `title` (what was asked), the totals, the
// ranges, the fewest blocks as `written` (set_text's lines), the pairs of
// lines of A and B that share addresses ("A 第 1 行与 B 第 3 行"; none for
// the complement, which has no B) and the bad lines.
QStringList set_report_lines(const QString& title, const SetResult& result, const QStringList& written,
    const OverlapList* overlaps, const QStringList& bad_lines);

} // namespace netcalc::sets
