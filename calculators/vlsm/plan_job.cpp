#include "calculators/vlsm/plan_job.h"

#include "calculators/job_stop_token.h"
#include "core/notation/number_text.h"
#include "core/vlsm/plan.h"
#include "core/vlsm/tree_csv.h"
#include "core/vlsm/tree_planner.h"
#include "forms/job_runner.h"

#include <QFile>
#include <QFileInfo>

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
    const work::StopToken stop = stop_token_of(job);
    std::optional<vlsm::TreePlannerResult> result
        = vlsm::plan_tree_from_text(inputs.pool, inputs.requirements, inputs.options, stop);
    if (!result)
        return {};
    return {std::make_shared<const vlsm::TreePlannerResult>(std::move(*result)), inputs.growth_problem, {}, {}, {}};
}

PlanOutcome check_sheet_outcome(const QString& path, const PlanInputs& inputs)
{
    PlanOutcome outcome;
    outcome.sheet = QFileInfo(path).fileName();
    vlsm::TreePoolInput pool = vlsm::read_tree_pool(inputs.pool);
    if (pool.blocks.empty()) {
        outcome.sheet_problem = u"请先在“地址池”中输入规划表所在的地址池"_s;
        return outcome;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        outcome.sheet_problem = u"无法读取 %1：%2"_s.arg(path, file.errorString());
        return outcome;
    }
    vlsm::CheckedPlan checked = vlsm::check_plan_sheet(
        vlsm::sheet_text(file.readAll()), pool.width, std::move(pool.blocks), inputs.options.align);
    if (!checked.faults.empty()) {
        outcome.sheet_faults = std::move(checked.faults);
        return outcome;
    }
    auto result = std::make_shared<vlsm::TreePlannerResult>();
    result->pool_problems = std::move(pool.problems);
    result->pool_adjustments = std::move(pool.adjustments);
    result->plan = std::move(checked.plan);
    result->plan.options.align = inputs.options.align;
    outcome.result = std::move(result);
    return outcome;
}

} // namespace netcalc
