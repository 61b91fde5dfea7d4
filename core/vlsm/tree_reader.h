#pragma once

#include "core/notation/line_note.h"
#include "core/vlsm/tree_plan.h"

#include <QStringView>
#include <vector>

namespace netcalc::vlsm {

struct TreeInput {
    std::vector<TreeRequirement> requirements; // every parent before its children
    std::vector<notation::LineNote> problems;
};

// Reads a tree of requirements for a pool of the family `width` bits wide
// (32 or 128), one a line: "NAME SIZE" separated as the flat reader's lines
// (blanks, "=", ",", ":" or "："), SIZE a count (hosts for IPv4, /64
// networks for IPv6), "/LENGTH", or for IPv4 a dotted mask; or a NAME
// alone, a parent sized by the lines under it. The last word is the SIZE
// when it follows "=", "," or ":", starts with "/" or is written as a
// number (digits, signs, dots); else it ends the NAME, so "1号楼", "3F"
// and "B1层 会议室" are names. A line indented deeper
// (spaces, a tab as four columns) than the one before is planned inside
// it; a NAME may be a path "北京/销售部", whose first names are parents
// (made when new). A parent named again gets the size given. A bare count
// is named "子网 1", "子网 2", …. Bad lines are problems with their line
// number; so is a name without a size that nothing is planned in, a name
// given twice a size, and a dotted mask in an IPv6 pool.
TreeInput read_tree_requirements(QStringView text, int width, const work::StopToken& stop = {});

// True when the text asks for nothing the flat planner lacks: no
// indentation, paths or explicit sizes.
bool is_flat_requirement_text(QStringView text);

} // namespace netcalc::vlsm
