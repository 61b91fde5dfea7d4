#include "bench/vlsm_figures.h"

#include "bench/samples.h"
#include "calculators/vlsm/subnet_table_model.h"
#include "core/vlsm/planner.h"
#include "core/vlsm/tree_plan.h"
#include "core/vlsm/tree_planner.h"

#include <algorithm>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::bench {
namespace {

// Office-sized networks and links, the same list every run.
std::vector<vlsm::Requirement> requirement_list(int count)
{
    std::mt19937 random(18);
    std::vector<vlsm::Requirement> requirements;
    requirements.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const quint32 hosts = random() % 4 == 0 ? 2 : 1 + random() % 500;
        requirements.push_back({u"网络 %1"_s.arg(i), hosts, i + 1});
    }
    return requirements;
}

QString requirement_text(const std::vector<vlsm::Requirement>& requirements)
{
    QString text;
    for (const vlsm::Requirement& requirement : requirements)
        text += requirement.name + u'\t' + QString::number(requirement.hosts) + u'\n';
    return text;
}

// The floor: the list copied and sorted by host count, largest first.
double sort_time(const std::vector<vlsm::Requirement>& requirements)
{
    std::vector<vlsm::Requirement> copy;
    return time_once([&] {
        copy = requirements;
        std::sort(copy.begin(), copy.end(), [](const vlsm::Requirement& a, const vlsm::Requirement& b) { return a.hosts > b.hosts; });
    });
}

const address::CidrBlock slash_8{0x0A000000u, 8};

} // namespace

std::vector<Figure> vlsm_figures(int runs)
{
    const std::vector<vlsm::Requirement> ten_thousand = requirement_list(10000);
    const std::vector<vlsm::Requirement> hundred_thousand = requirement_list(100000);
    const QString text = requirement_text(ten_thousand);

    Samples plan, read_and_plan, table, sort_small, sort_large;
    for (int run = 0; run < runs; ++run) {
        sort_small.add(sort_time(ten_thousand));
        plan.add(time_once([&] { (void)vlsm::make_plan({slash_8}, ten_thousand, {}); }));
        read_and_plan.add(time_once([&] { (void)vlsm::plan_from_text(u"10.0.0.0/8"_s, text, {}); }));
        sort_large.add(sort_time(hundred_thousand));
        // Planned, handed to the table's model and its first screen of
        // cells made, as the window shows it.
        table.add(time_once([&] {
            SubnetTableModel model;
            auto result = std::make_shared<vlsm::TreePlannerResult>();
            // A flat list, as the window plans it: a tree of one level.
            std::vector<vlsm::TreeRequirement> requirements;
            requirements.reserve(hundred_thousand.size());
            for (const vlsm::Requirement& each : hundred_thousand)
                requirements.push_back({each.name, each.name, std::nullopt, 0, each.prefix_length, each.hosts, each.line});
            result->plan = vlsm::make_tree_plan(32, {{slash_8.network, slash_8.prefix_length}}, std::move(requirements),
                {.point_to_point = true});
            model.set_result(std::move(result));
            for (int row = 0; row < 40; ++row) {
                for (int column = 0; column < model.columnCount(); ++column)
                    (void)model.index(row, column).data(Qt::DisplayRole);
            }
        }));
    }
    return {
        {.name = "VLSM: plan 10,000 requirements in a /8", .measured = plan.median(), .floor = sort_small.median(),
            .goal = Goal::RatioAtMost, .goal_value = 3},
        {.name = "VLSM: read 10,000 lines and plan them (under 50 ms)", .measured = read_and_plan.median(),
            .floor = sort_small.median(), .goal = Goal::Below, .goal_value = 50e6},
        {.name = "VLSM: plan 100,000 into the table, first screen of cells", .measured = table.median(),
            .floor = sort_large.median(), .goal = Goal::RatioAtMost, .goal_value = 4},
    };
}

} // namespace netcalc::bench
