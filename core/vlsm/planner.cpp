#include "core/vlsm/planner.h"

namespace ipv4 {

PlannerResult plan_from_text(QStringView pool_text, QStringView requirement_text, PlanOptions options)
{
    PlannerResult result;
    result.pool = read_pool(pool_text);
    RequirementInput requirements = read_requirements(requirement_text);
    result.requirement_problems = std::move(requirements.problems);
    result.plan = make_plan(std::move(result.pool.blocks), std::move(requirements.requirements), options);
    result.pool.blocks.clear();
    return result;
}

} // namespace ipv4
