#pragma once

#include "core/address/address_items.h"
#include "core/summarise/summary.h"

#include <QString>
#include <QStringList>
#include <string>

namespace netcalc::summarise {

// The summary as text, for the terminal and the report file: a header, one
// row per block (network/prefix, mask, wildcard, addresses, added) with the
// added addresses as blocks on indented lines below it, and the totals.

// "精确汇总", "单条汇总", "最多 N 条".
QString mode_name(SummaryMode mode, int budget);

// The wildcard of a block: its mask inverted.
inline address::Address wildcard_of(const address::CidrBlock& block) { return ~address::netmask_of(block.prefix_length); }

QString summary_header();

// Rows first..first+count-1 as UTF-8 lines ended by "\n", appended to `out`:
// a million of them are written in pieces.
void append_summary_rows(std::string& out, const Summary& summary, std::size_t first, std::size_t count);

// "输入 3 项，集合中 768 个地址；汇总为 1 条，加入 256 个地址。"
QString summary_totals(const Summary& summary, qint64 items);

// "第 2 行：无法识别：x" for each listed bad line, and a last line saying
// how many more were not listed.
QStringList bad_line_texts(const address::ItemReader& reader);

// The report "发送到记事本" writes: the title, the mode, the table, the
// totals, the bad lines and the device commands.
QStringList summary_report_lines(const Summary& summary, const address::ItemReader& reader, int budget,
    const QString& commands_title, const QString& commands);

} // namespace netcalc::summarise
