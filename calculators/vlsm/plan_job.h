#pragma once

#include "core/vlsm/planner.h"

#include <QString>
#include <memory>

namespace netcalc {

class JobContext;

// What the planner's boxes ask for, read off them.
struct PlanInputs {
    QString pool;
    QString requirements;
    vlsm::PlanOptions options;
    QString growth_problem; // the percentage box could not be read: no growth
};

// The growth percentage typed in the box, or the reason it is not one (the
// plan then takes none): a whole number from 0 to vlsm::max_growth_percent.
std::pair<int, QString> typed_growth(const QString& text);

// What one computation of the planner gives its window: the plan with what
// its readers said, and what was wrong with the growth box.
struct PlanOutcome {
    std::shared_ptr<const vlsm::PlannerResult> result; // never null once delivered
    QString growth_problem;
};

// Plans `inputs`, reporting how far the reading is; stops early once the
// job is cancelled (its result is then never shown).
PlanOutcome compute_plan_outcome(const PlanInputs& inputs, const JobContext& job);

} // namespace netcalc
