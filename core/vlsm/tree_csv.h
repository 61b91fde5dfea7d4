#pragma once

#include "core/notation/line_note.h"
#include "core/vlsm/tree_plan.h"

#include <QByteArray>
#include <QString>

namespace netcalc::vlsm {

// A tree plan as a CSV file's text, as plan_csv writes a flat one (a byte
// order mark, CR LF, fields quoted and formula-safe): one row a block,
// parents before their children, in the columns tree_csv_titles names:
// level, path, name, block, what was asked ("12", "/60" or empty for a
// parent sized by its children), the block's size (addresses for IPv4,
// /64s for IPv6) and how often it can double in place.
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

// Reads a sheet of blocks (this program's CSV, or any with a name or path
// column and a column of blocks "10.0.0.0/24" or "2001:db8::/48", comma or
// tab separated) against `pool` in the family `width` bits wide, and
// checks it: a block unreadable or with host bits set, outside the pool
// or its parent, larger than its parent, overlapping another, given twice,
// a parent missing or named by two rows, and when `align` a length that is
// not a multiple of alignment_step. A path "北京/销售部" names its parent;
// so does a level column, the nearest row above one level up. Rows of one
// path with no row under it (two links "链路") are two blocks.
CheckedPlan check_plan_sheet(QStringView text, int width, std::vector<TreeBlock> pool, bool align);

} // namespace netcalc::vlsm
