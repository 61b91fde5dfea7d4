#include "core/vlsm/planner.h"

namespace netcalc::vlsm {

std::optional<PlannerResult> plan_from_text(QStringView pool_text, QStringView requirement_text,
    PlanOptions options, const work::StopToken& stop)
{
    PlannerResult result;
    result.pool = read_pool(pool_text);
    RequirementInput requirements = read_requirements(requirement_text, stop);
    if (stop.stop_requested())
        return std::nullopt;
    result.requirement_problems = std::move(requirements.problems);
    result.plan = make_plan(std::move(result.pool.blocks), std::move(requirements.requirements), options);
    result.pool.blocks.clear();
    return result;
}

PlannerResult plan_from_text(QStringView pool_text, QStringView requirement_text, PlanOptions options)
{
    return *plan_from_text(pool_text, requirement_text, options, {});
}

} // namespace netcalc::vlsm
