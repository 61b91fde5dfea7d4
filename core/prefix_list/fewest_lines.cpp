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

// The routes of one length, as the fewest blocks covering their addresses.
template <class F>
struct LengthCover {
    int length;
    std::vector<address::Block<F>> blocks;
};

// For each length of a run, the fewest prefix lines for its routes and
// their addresses as a set, each made once, when first asked for.
template <class F>
class RunLines
{
public:
    explicit RunLines(std::span<const LengthCover<F>> run) : run_(run), lines_(run.size()), sets_(run.size()) { }

    const std::vector<acl::PrefixLine<F>>& of(std::size_t i)
    {
        if (!lines_[i])
            lines_[i] = i > 0 && run_[i].blocks == run_[i - 1].blocks ? of(i - 1)
                                                                         : acl::fewest_prefix_lines<F>(run_[i].blocks);
        return *lines_[i];
    }

    const address::Set<F>& set_of(std::size_t i)
    {
        if (!sets_[i])
            sets_[i] = address::Set<F>::from_blocks(run_[i].blocks);
        return *sets_[i];
    }

private:
    std::span<const LengthCover<F>> run_;
    std::vector<std::optional<std::vector<acl::PrefixLine<F>>>> lines_;
    std::vector<std::optional<address::Set<F>>> sets_;
};

// Lines for a run of consecutive lengths: each stretch of lengths covering
// the same addresses gets the fewest lines for them, scoped to its lengths.
// `lower_bound` rises to the largest stretch's count.
template <class F>
std::vector<PrefixListLine<F>> stretches_of_one_cover(
    std::span<const LengthCover<F>> run, RunLines<F>& fewest, int& lower_bound)
{
    std::vector<PrefixListLine<F>> out;
    std::size_t first = 0;
    while (first < run.size()) {
        std::size_t last = first;
        while (last + 1 < run.size() && run[last + 1].blocks == run[first].blocks)
            ++last;
        const auto& lines = fewest.of(first);
        for (const acl::PrefixLine<F>& line : lines)
            out.push_back(scoped_line<F>(line.action, line.block, run[first].length, run[last].length));
        lower_bound = std::max(lower_bound, int(lines.size()));
        first = last + 1;
    }
    return out;
}

// Lines for a run of consecutive lengths sharing the fewest lines of one
// length, `base`, scoped to the whole run; before them, for each other
// length, the blocks those lines get wrong at that length, permitted or
// denied for that length alone.
template <class F>
std::vector<PrefixListLine<F>> shared_with_corrections(
    std::span<const LengthCover<F>> run, RunLines<F>& fewest, std::size_t base)
{
    std::vector<PrefixListLine<F>> shared;
    // A prefix longer than the run's shortest length matches from its own
    // length on, where its range then starts (devices take no ge below
    // the prefix's length).
    for (const acl::PrefixLine<F>& line : fewest.of(base))
        shared.push_back(scoped_line<F>(
            line.action, line.block, std::max(run.front().length, line.block.prefix_length), run.back().length));
    ListDecisions<F> decisions(shared);
    std::vector<PrefixListLine<F>> out;
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (i == base)
            continue;
        const int length = run[i].length;
        address::SetBuilder<F> builder;
        for (const DecidedRange<F>& range : decisions.ranges(length))
            if (shared[*range.line].action == Action::permit)
                builder.add({range.first, range.last});
        const address::Set<F> given = builder.build();
        const address::Set<F>& wanted = fewest.set_of(i);
        for (const address::Block<F>& block : wanted.minus(given).blocks())
            out.push_back(scoped_line<F>(Action::permit, block, length, length));
        for (const address::Block<F>& block : given.minus(wanted).blocks())
            out.push_back(scoped_line<F>(Action::deny, block, length, length));
    }
    out.insert(out.end(), shared.begin(), shared.end());
    return out;
}

// The lower bound `most`, the largest count one length needs, or one more
// where that many lines cannot do. A list of `most` lines, read at a length
// needing that many, must use every one of its lines there; with two such
// lengths L < M every line matches both, so its prefix is at most L long
// and its range holds every length from L to M: every line then decides a
// route of each of those lengths as it decides the route's addresses, and
// the routes of every length from L to M cover the same addresses. Where
// they do not (a length between without routes among them), `most` lines
// are too few. `counts` are the fewest lines of each cover's length.
template <class F>
int raised_bound(std::span<const LengthCover<F>> covers, std::span<const int> counts, int most)
{
    if (most == 0)
        return most;
    const auto first = std::size_t(std::ranges::find(counts, most) - counts.begin());
    const auto last = std::size_t(counts.rend() - std::ranges::find(counts.rbegin(), counts.rend(), most)) - 1;
    if (first == last)
        return most;
    const bool every_length = covers[last].length - covers[first].length == int(last - first);
    for (std::size_t i = first + 1; every_length && i <= last; ++i)
        if (covers[i].blocks != covers[first].blocks)
            return most + 1;
    return every_length ? most : most + 1;
}

template <class F>
PrefixListAnswer<F> fewest_lines(std::span<const address::Block<F>> routes, std::span<const PrefixListLine<F>> known)
{
    PrefixListAnswer<F> answer;
    std::vector<LengthCover<F>> covers;
    for (std::size_t start = 0; start < routes.size();) {
        const int length = routes[start].prefix_length;
        std::size_t end = start;
        while (end < routes.size() && routes[end].prefix_length == length)
            ++end;
        covers.push_back({length, covered_blocks<F>(routes.subspan(start, end - start))});
        start = end;
    }
    // Runs of consecutive lengths: no line of one run matches a route of
    // another's, so each run's lines are chosen on their own.
    std::vector<int> counts; // one for each cover
    for (std::size_t first = 0; first < covers.size();) {
        std::size_t end = first + 1;
        while (end < covers.size() && covers[end].length == covers[end - 1].length + 1)
            ++end;
        const std::span<const LengthCover<F>> run(covers.data() + first, end - first);
        RunLines<F> fewest(run);
        std::vector<PrefixListLine<F>> best = stretches_of_one_cover<F>(run, fewest, answer.lower_bound);
        for (std::size_t i = 0; i < run.size(); ++i)
            counts.push_back(int(fewest.of(i).size()));
        for (std::size_t base = 0; run.size() > 1 && base < run.size(); ++base) {
            auto lines = shared_with_corrections<F>(run, fewest, base);
            if (lines.size() < best.size())
                best = std::move(lines);
        }
        answer.lines.insert(answer.lines.end(), best.begin(), best.end());
        first = end;
    }
    answer.lower_bound = raised_bound<F>(covers, counts, answer.lower_bound);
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
