#pragma once

#include "core/address/address_items.h"
#include "core/summarise/summary.h"

#include <QString>
#include <QStringList>
#include <string>

namespace netcalc::summarise {

// The summary as text, for the terminal and the report file: a header, one
// row per block (IPv4: network/prefix, mask, wildcard, addresses, added;
// IPv6, where a mask and a wildcard mean nothing: prefix, addresses,
// added) with the added addresses as blocks on indented lines below it,
// and the totals. A list of both families gives IPv4's part, then IPv6's.

// "精确汇总", "单条汇总", "最多 N 条".
QString mode_name(SummaryMode mode, int budget);

// The wildcard of a block: its mask inverted.
inline address::Address wildcard_of(const address::CidrBlock& block) { return ~address::netmask_of(block.prefix_length); }

// "10.1.0.0/16", "2001:db8::/32".
QString block_text(const address::Block<address::V4>& block);
QString block_text(const address::Block<address::V6>& block);

// The column captions of the family's rows, ended by "\n".
QString summary_header();
QString summary_header6();

// Rows first..first+count-1 as UTF-8 lines ended by "\n", appended to `out`:
// a million of them are written in pieces.
void append_summary_rows(std::string& out, const Summary& summary, std::size_t first, std::size_t count);
void append_summary_rows(std::string& out, const Summary6& summary, std::size_t first, std::size_t count);

// "输入 3 项，集合中 768 个地址；汇总为 1 条，加入 256 个地址。"
QString summary_totals(const Summary& summary, qint64 items);
QString summary_totals(const Summary6& summary, qint64 items);

// "IPv4" and "IPv6": the title of a family's part where a list has both.
QString family_title(int family);

// "第 2 行：无法识别：x" for each listed bad line, and a last line saying
// how many more were not listed.
QStringList bad_line_texts(const address::ItemReader& reader);

// The report "发送到记事本" writes: the title, the mode, each shown
// family's table and totals, the bad lines and the device commands.
QStringList summary_report_lines(const FamilySummaries& summaries, const address::ItemReader& reader, int budget,
    const QString& commands_title, const QString& commands);

} // namespace netcalc::summarise
