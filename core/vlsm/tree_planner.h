#pragma once

#include "core/notation/line_note.h"
#include "core/vlsm/tree_plan.h"
#include "core/work/stop_token.h"

#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

namespace netcalc::vlsm {

// A tree plan with what the reading of its two texts had to say.
struct TreePlannerResult {
    std::vector<notation::LineNote> pool_problems;
    std::vector<notation::LineNote> pool_adjustments; // blocks written with host bits set
    std::vector<notation::LineNote> requirement_problems;
    TreePlan plan;

    bool incomplete() const
    {
        return !pool_problems.empty() || !requirement_problems.empty() || !plan.unplaced.empty();
    }
};

// The family of a pool's text: 128 when it holds a ":" (an IPv6 block), else 32.
int pool_width(QStringView pool_text);

// Reads an IPv6 pool: blocks "2001:db8::/32" separated by blanks, commas
// or lines, each with its length; a block with host bits set is taken as
// its network and noted, one overlapping an earlier one or anything else
// is a problem of its line.
void read_pool6(QStringView text, std::vector<TreeBlock>& blocks, std::vector<notation::LineNote>& problems,
    std::vector<notation::LineNote>& adjustments);

// A pool of either family as read from its text.
struct TreePoolInput {
    int width = 32; // as pool_width says
    std::vector<TreeBlock> blocks;
    std::vector<notation::LineNote> problems;
    std::vector<notation::LineNote> adjustments; // blocks written with host bits set
};

// Reads a pool of the family pool_width finds: IPv4 as read_pool, IPv6 as
// read_pool6.
TreePoolInput read_tree_pool(QStringView text);

// Reads the pool (either family, as pool_width says) and the tree of
// requirements and plans them; an IPv4 list the flat planner reads
// (is_flat_requirement_text) is read by read_requirements, a name given
// twice two blocks, and planned as a tree of one level.
TreePlannerResult plan_tree_from_text(QStringView pool_text, QStringView requirement_text, TreeOptions options);
// The same for a window's background job: `stop` hears how far the reading
// of the requirements is; once it asks to stop there is no plan.
std::optional<TreePlannerResult> plan_tree_from_text(QStringView pool_text, QStringView requirement_text,
    TreeOptions options, const work::StopToken& stop);

// The plan as a text report: the pool and options, one line a block
// (indented by level: name, block, size, doubling room), the free space at
// the top, the counts, what the alignment cost, what did not fit and every
// bad line.
QStringList tree_report_lines(const TreePlannerResult& result);

// The same report as one text, each line ended by "\n".
QString tree_report_text(const TreePlannerResult& result);

// The same report handed to `write` in pieces of whole lines, each ended
// by "\n", so that a plan of 100,000 blocks is never one text: what the
// command line prints.
void write_tree_report(const TreePlannerResult& result, const std::function<void(QStringView)>& write);

// The addresses (IPv4) or /64 networks (IPv6, when `in_64s`) of a block of
// `length`, in decimal: "256", "4096".
QString block_count_text(int width, int length, bool in_64s);

// A block in its family's text: "10.0.0.0/24", "2001:db8::/48".
QString tree_block_text(const TreeBlock& block, int width);

} // namespace netcalc::vlsm
