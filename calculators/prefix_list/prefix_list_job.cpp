#include "calculators/prefix_list/prefix_list_job.h"

#include "core/prefix_list/list_reader.h"
#include "core/prefix_list/list_text.h"
#include "core/prefix_list/permitted_routes.h"
#include "core/prefix_list/route_reader.h"
#include "core/prefix_list/shortening.h"
#include "forms/job_runner.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

using address::V4;
using address::V6;

// Feeds each line of `text` to `reader`, asking between pieces whether
// the job is still wanted; false when it was cancelled.
template <class Reader>
bool read_lines(const QString& text, Reader& reader, const JobContext& context)
{
    qsizetype count = 0;
    for (const QStringView line : QStringView(text).tokenize(u'\n')) {
        reader.add_line(line);
        if (++count % 4096 == 0 && context.cancelled())
            return false;
    }
    return !context.cancelled();
}

// The fewest lines for `given`, or nothing when there are none; false in
// `checked` when the answer's own reading disagreed.
template <class F>
std::optional<FamilyAnswer<F>> answer_for(const std::vector<address::Block<F>>& given,
    std::span<const prefix_list::PrefixListLine<F>> known, bool& checked)
{
    if (given.empty())
        return std::nullopt;
    const auto routes = prefix_list::sorted_routes<F>(given);
    FamilyAnswer<F> answer{prefix_list::fewest_lines<F>(routes, known), routes.size()};
    checked = checked && answer.answer.checked;
    return answer;
}

template <class F>
void add_matches(const prefix_list::PastedList<F>& list, const std::vector<address::Block<F>>& routes,
    std::vector<RouteMatch>& matches)
{
    prefix_list::ListDecisions<F> decisions(list.lines);
    for (const address::Block<F>& route : routes) {
        const auto index = decisions.deciding_line(route);
        matches.push_back({prefix_list::prefix_text(route),
            index ? list.lines[*index].action : prefix_list::Action::deny, index ? list.input_lines[*index] : 0});
    }
}

BoxBadLines bad_lines_of(const std::vector<address::BadLine>& lines, qint64 count) { return {lines, count}; }

} // namespace

PrefixListOutcome compute_prefix_list_outcome(
    PrefixListJob job, const QString& routes_text, const QString& list_text, const JobContext& context)
{
    PrefixListOutcome outcome;
    outcome.job = job;
    prefix_list::RouteReader routes;
    if (job != PrefixListJob::shorten) {
        if (!read_lines(routes_text, routes, context))
            return outcome;
        outcome.route_bad_lines = bad_lines_of(routes.bad_lines(), routes.bad_line_count());
    }
    context.progress(1, 3);
    prefix_list::ListReader list;
    if (job != PrefixListJob::generate) {
        if (!read_lines(list_text, list, context))
            return outcome;
        outcome.list_bad_lines = bad_lines_of(list.bad_lines(), list.bad_line_count());
    }
    context.progress(2, 3);
    bool checked = true;
    switch (job) {
    case PrefixListJob::generate:
        outcome.answer4 = answer_for<V4>(routes.routes4(), {}, checked);
        outcome.answer6 = answer_for<V6>(routes.routes6(), {}, checked);
        if (!outcome.answer4 && !outcome.answer6)
            outcome.problem = u"没有可用的路由"_s;
        break;
    case PrefixListJob::check: {
        const auto list4 = list.list4();
        const auto list6 = list.list6();
        add_matches<V4>(list4, routes.routes4(), outcome.matches);
        add_matches<V6>(list6, routes.routes6(), outcome.matches);
        if (outcome.matches.empty())
            outcome.problem = u"没有可用的路由"_s;
        break;
    }
    case PrefixListJob::shorten: {
        const auto list4 = list.list4();
        const auto list6 = list.list6();
        outcome.list_lines = list4.lines.size() + list6.lines.size();
        outcome.list_name = !list.name4().isEmpty() ? list.name4() : list.name6();
        if (outcome.list_lines == 0) {
            outcome.problem = u"没有可用的前缀列表行"_s;
            break;
        }
        const auto permitted = prefix_list::routes_to_shorten(list4.lines, list6.lines);
        if (!permitted) {
            outcome.problem = prefix_list::too_many_to_shorten_text();
            break;
        }
        if (context.cancelled())
            return outcome;
        outcome.answer4 = answer_for<V4>(permitted->routes4, list4.lines, checked);
        outcome.answer6 = answer_for<V6>(permitted->routes6, list6.lines, checked);
        // A list permitting nothing is one line denying every route.
        if (!outcome.answer4 && !outcome.answer6)
            outcome.answer4 = FamilyAnswer<V4>{prefix_list::fewest_lines<V4>({}), 0};
        break;
    }
    }
    if (!checked) {
        outcome.answer4.reset();
        outcome.answer6.reset();
        outcome.problem = u"内部错误：得到的前缀列表没有恰好允许这些路由，未显示"_s;
    }
    return outcome;
}

} // namespace netcalc
