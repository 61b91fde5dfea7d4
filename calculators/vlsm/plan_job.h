#pragma once

#include "core/notation/line_note.h"
#include "core/vlsm/tree_planner.h"

#include <QString>
#include <memory>
#include <vector>

namespace netcalc {

class JobContext;

// What the planner's boxes ask for, read off them.
struct PlanInputs {
    QString pool;
    QString requirements;
    vlsm::TreeOptions options;
    QString growth_problem; // the percentage box could not be read: no growth
};

// The growth percentage typed in the box, or the reason it is not one (the
// plan then takes none): a whole number from 0 to vlsm::max_growth_percent.
std::pair<int, QString> typed_growth(const QString& text);

// What one computation of the planner gives its window: the plan with what
// its readers said and what was wrong with the growth box, or, for a sheet
// read back, the plan it holds or what is wrong with it.
struct PlanOutcome {
    // The plan to show; null for a sheet that is not one, and for a job
    // stopped before it planned (such a result is never delivered).
    std::shared_ptr<const vlsm::TreePlannerResult> result;
    QString growth_problem;
    QString sheet;                                // the file read back; empty for a plan of the boxes
    QString sheet_problem;                        // why the sheet could not be checked at all
    std::vector<notation::LineNote> sheet_faults; // what the check found, by the file's line
};

// Plans `inputs`, reporting how far the reading is; stops early once the
// job is cancelled (its result is then never shown).
PlanOutcome compute_plan_outcome(const PlanInputs& inputs, const JobContext& job);

// Reads the sheet at `path` (UTF-8 with or without a byte order mark, or
// GBK) and checks it against the pool of `inputs`, aligned when its
// options align: the plan it holds with its free space, or its faults.
PlanOutcome check_sheet_outcome(const QString& path, const PlanInputs& inputs);

} // namespace netcalc
