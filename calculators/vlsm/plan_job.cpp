#include "calculators/vlsm/plan_job.h"

#include "calculators/job_stop_token.h"
#include "forms/job_runner.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc {

std::pair<int, QString> typed_growth(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = !trimmed.isEmpty() && trimmed.size() <= 4;
    for (const QChar c : trimmed)
        ok = ok && c >= u'0' && c <= u'9';
    const int percent = ok ? trimmed.toInt() : -1;
    if (percent < 0 || percent > vlsm::max_growth_percent)
        return {0, u"预留增长的百分比必须是 0 到 %1 的整数，按 0 计算"_s.arg(vlsm::max_growth_percent)};
    return {percent, {}};
}

PlanOutcome compute_plan_outcome(const PlanInputs& inputs, const JobContext& job)
{
    auto result = vlsm::plan_from_text(inputs.pool, inputs.requirements, inputs.options, stop_token_of(job));
    if (!result)
        return {};
    return {std::make_shared<const vlsm::PlannerResult>(std::move(*result)), inputs.growth_problem};
}

} // namespace netcalc
