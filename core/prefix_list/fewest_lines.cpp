#include "core/prefix_list/fewest_lines.h"

#include "core/acl/prefix_table.h"
#include "core/address/address_set.h"
#include "core/prefix_list/permitted_routes.h"

#include <algorithm>

namespace netcalc::prefix_list {
namespace {

// The routes of one length, as the fewest blocks covering their addresses.
template <class F>
std::vector<address::Block<F>> covered_blocks(std::span<const address::Block<F>> same_length)
{
    std::vector<address::Range<F>> ranges;
    for (const address::Block<F>& route : same_length) {
        if (!ranges.empty() && ranges.back().last != typename F::Bits(~typename F::Bits(0))
            && ranges.back().last + 1 == route.network)
            ranges.back().last = route.last();
        else
            ranges.push_back(route.range());
    }
    return address::fewest_blocks(ranges);
}

} // namespace

template <class F>
std::vector<address::Block<F>> sorted_routes(std::vector<address::Block<F>> routes)
{
    for (address::Block<F>& route : routes)
        route.network &= address::netmask_of<F>(route.prefix_length);
    std::ranges::sort(routes, [](const address::Block<F>& a, const address::Block<F>& b) {
        return a.prefix_length != b.prefix_length ? a.prefix_length < b.prefix_length : a.network < b.network;
    });
    routes.erase(std::unique(routes.begin(), routes.end()), routes.end());
    return routes;
}

// The lines of `list` that decide some route of some length, in order.
template <class F>
std::vector<PrefixListLine<F>> deciding_lines(std::span<const PrefixListLine<F>> list)
{
    ListDecisions<F> decisions(list);
    std::vector<bool> decides(list.size(), false);
    for (int length = 0; length <= F::width; ++length)
        for (const DecidedRange<F>& range : decisions.ranges(length))
            decides[*range.line] = true;
    std::vector<PrefixListLine<F>> lines;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (decides[i])
            lines.push_back(list[i]);
    return lines;
}

template <class F>
PrefixListAnswer<F> fewest_lines(std::span<const address::Block<F>> routes, std::span<const PrefixListLine<F>> known)
{
    PrefixListAnswer<F> answer;
    std::size_t start = 0;
    int run_first = -1;
    int run_last = -1;
    std::vector<address::Block<F>> run_blocks;
    const auto write_run = [&] {
        if (run_first < 0)
            return;
        const auto lines = acl::fewest_prefix_lines<F>(run_blocks);
        for (const acl::PrefixLine<F>& line : lines)
            answer.lines.push_back(scoped_line<F>(line.action, line.block, run_first, run_last));
        answer.lower_bound = std::max(answer.lower_bound, int(lines.size()));
    };
    while (start < routes.size()) {
        const int length = routes[start].prefix_length;
        std::size_t end = start;
        while (end < routes.size() && routes[end].prefix_length == length)
            ++end;
        std::vector<address::Block<F>> blocks = covered_blocks<F>(routes.subspan(start, end - start));
        if (run_first >= 0 && run_last + 1 == length && blocks == run_blocks) {
            run_last = length;
        } else {
            write_run();
            run_first = run_last = length;
            run_blocks = std::move(blocks);
        }
        start = end;
    }
    write_run();
    if (!known.empty()) {
        auto lines = deciding_lines(known);
        if (lines.size() < answer.lines.size())
            answer.lines = std::move(lines);
    }
    answer.proven_minimal = int(answer.lines.size()) == answer.lower_bound;
    answer.checked = permits_exactly<F>(answer.lines, routes);
    return answer;
}

template std::vector<address::Block<address::V4>> sorted_routes<address::V4>(std::vector<address::Block<address::V4>>);
template std::vector<address::Block<address::V6>> sorted_routes<address::V6>(std::vector<address::Block<address::V6>>);
template PrefixListAnswer<address::V4> fewest_lines<address::V4>(
    std::span<const address::Block<address::V4>>, std::span<const PrefixListLine<address::V4>>);
template PrefixListAnswer<address::V6> fewest_lines<address::V6>(
    std::span<const address::Block<address::V6>>, std::span<const PrefixListLine<address::V6>>);

} // namespace netcalc::prefix_list
