#pragma once

#include "core/vlsm/plan.h"
#include "core/vlsm/pool_reader.h"

#include <QStringView>
#include <optional>

namespace netcalc::vlsm {

// A plan with what the reading of its two texts had to say.
struct PlannerResult {
    PoolInput pool;                            // its blocks moved into the plan
    std::vector<notation::LineNote> requirement_problems;
    Plan plan;

    // True when some line was bad or some requirement was not placed.
    bool incomplete() const
    {
        return !pool.problems.empty() || !requirement_problems.empty() || !plan.unplaced.empty();
    }
};

// Reads the pool and the requirements and plans them: what the window and
// the command line both compute from their inputs. `stop` hears how far
// the reading of the requirements is; once it asks to stop there is no plan.
std::optional<PlannerResult> plan_from_text(QStringView pool_text, QStringView requirement_text,
    PlanOptions options, const work::StopToken& stop);
PlannerResult plan_from_text(QStringView pool_text, QStringView requirement_text, PlanOptions options);

} // namespace netcalc::vlsm
