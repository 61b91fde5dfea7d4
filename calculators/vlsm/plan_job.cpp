#include "calculators/vlsm/plan_job.h"

#include "calculators/job_stop_token.h"
#include "core/notation/number_text.h"
#include "forms/job_runner.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc {

std::pair<int, QString> typed_growth(const QString& text)
{
    const std::optional<quint64> percent = notation::read_digits(text.trimmed(), 4);
    if (!percent || *percent > quint64(vlsm::max_growth_percent))
        return {0, u"预留增长的百分比必须是 0 到 %1 的整数，按 0 计算"_s.arg(vlsm::max_growth_percent)};
    return {int(*percent), {}};
}

PlanOutcome compute_plan_outcome(const PlanInputs& inputs, const JobContext& job)
{
    auto result = vlsm::plan_from_text(inputs.pool, inputs.requirements, inputs.options, stop_token_of(job));
    if (!result)
        return {};
    return {std::make_shared<const vlsm::PlannerResult>(std::move(*result)), inputs.growth_problem};
}

} // namespace netcalc
