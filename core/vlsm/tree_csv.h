#pragma once

#include "core/notation/line_note.h"
#include "core/vlsm/tree_plan.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace netcalc::vlsm {

// Appends one row of a CSV file (RFC 4180) to `csv`: the cells separated
// by commas, each quoted when it holds a comma, a quote or a line end and
// written after a "'" when it begins with "=", "+", "-" or "@" (a name as
// typed), so that a spreadsheet shows it as text and never runs it as a
// formula, then CR LF.
void append_csv_row(QString& csv, const QStringList& cells);

// A tree plan as a CSV file's text, as the window exports it and the
// subcommand prints it: a byte order mark (so that Excel in a Chinese
// locale reads UTF-8), then append_csv_row's rows: one a block,
// parents before their children, in the columns tree_csv_titles names:
// level and path, then the plan table's columns (tree_columns) but the
// length before alignment, the name as written and "可原地扩大次数" for how
// often the block can double in place. So an IPv4 sheet has the flat
// planner's nine columns ("名称", "需求主机数" holding "60" or "/26", …
// "广播地址"), an IPv6 one "需求", "子网", "/64 数", "利用率" and "反向区域".
QString tree_plan_csv(const TreePlan& plan);

// The column titles of tree_plan_csv, for the family `width` bits wide.
QStringList tree_csv_titles(int width);

// A sheet's bytes as text: UTF-8 with or without a byte order mark, or
// else GBK (code page 936, through Windows' own conversion where Qt has
// none).
QString sheet_text(const QByteArray& bytes);

// What reading a plan back found: the plan, or its faults.
struct CheckedPlan {
    TreePlan plan;                           // the blocks as the sheet gives them, in its row order
    std::vector<notation::LineNote> faults;  // by the file's line number, the titles being line 1
};

// Reads a sheet of blocks (this program's CSV, the flat planner's, or any
// with a name or path column and a column of blocks "10.0.0.0/24" or
// "2001:db8::/48", found by their titles, comma or tab separated) against `pool` in the family `width` bits wide, and
// checks it: a block unreadable or with host bits set, outside the pool
// or its parent, larger than its parent, overlapping another, given twice,
// a parent missing or named by two rows, and when `align` a length that is
// not a multiple of alignment_step. A path "北京/销售部" names its parent;
// so does a level column, the nearest row above one level up. Rows of one
// path with no row under it (two links "链路") are two blocks.
CheckedPlan check_plan_sheet(QStringView text, int width, std::vector<TreeBlock> pool, bool align);

} // namespace netcalc::vlsm
