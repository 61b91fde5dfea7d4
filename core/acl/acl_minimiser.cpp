#include "core/acl/acl_minimiser.h"

#include "core/acl/fewest_cover.h"
#include "core/acl/first_match.h"
#include "core/acl/prefix_table.h"
#include "core/acl/separated_pairs.h"

#include <algorithm>
#include <optional>

namespace netcalc::acl {

namespace {

AclLines permit_all(const std::vector<Cube>& cubes)
{
    AclLines lines;
    lines.reserve(cubes.size());
    for (const Cube& cube : cubes)
        lines.push_back({Action::permit, cube});
    return lines;
}

// The fewest lines found for the set when deny lines may come first, every
// line inside the set's covering cube C: either the permit cover, or the
// lines for C minus the set with their actions turned round followed by
// "permit C". Inside C the turned lines deny exactly what is not in the set
// and let the rest through to the last line; outside C nothing matches
// them, as no line of a smaller set leaves that set's covering cube.
AclLines deny_first_lines(
    const RangeList& set, int depth, work::WorkBudget& budget, FewestCubes* permit_cover = nullptr)
{
    // Only the set's own permit cover needs its bound: the rest's is never reported.
    FewestCubes fewest = fewest_cubes(set, budget, permit_cover != nullptr);
    AclLines best = permit_all(fewest.cubes);
    if (permit_cover)
        *permit_cover = std::move(fewest);
    if (depth == 0 || best.size() <= 2)
        return best;
    const Cube cover = covering_cube(set);
    const CubeRest rest = cube_minus(cover, set, 100'000);
    if (!rest.complete || rest.ranges.empty())
        return best;
    // When the rest spans the same cube, going deeper would only come back to the set.
    const int deeper = covering_cube(rest.ranges) == cover ? 0 : depth - 1;
    // The rest is often the harder set; it gets a share of the work left, not all of it.
    work::WorkBudget rest_budget = budget.with_units(budget.left() / 4);
    AclLines turned = deny_first_lines(rest.ranges, deeper, rest_budget);
    if (turned.size() + 1 >= best.size())
        return best;
    for (AclLine& line : turned)
        line.action = line.action == Action::permit ? Action::deny : Action::permit;
    turned.push_back({Action::permit, cover});
    return turned;
}

// One line is the least for a cube; any other set needs two. Two lines are
// either two permits (the permit cover's count) or "deny D, permit P" with
// the set P minus D: then P is the set's covering cube C (a cube minus a
// smaller cube spans all of it, and minus a half it is a cube itself), and
// C minus the set is the cube D. Short of both, three.
int deny_first_lower_bound(const RangeList& set, bool is_cube, const FewestCubes& permit_cover)
{
    if (set.empty())
        return 0;
    if (is_cube)
        return 1;
    if (permit_cover.lower_bound <= 2)
        return 2;
    const CubeRest rest = cube_minus(covering_cube(set), set, 2);
    const bool rest_is_cube
        = !rest.complete ? false : address_count(rest.ranges) == cube_size(covering_cube(rest.ranges));
    return rest_is_cube ? 2 : 3;
}

} // namespace

AclAnswer minimise(const RangeList& set, Mode mode, const SearchBudget& budget, const work::StopToken& stop)
{
    work::WorkBudget search_budget(budget.work, work::WorkBudget::Clock::now() + budget.time_cap, stop);
    AclAnswer answer;
    const bool is_cube = !set.empty() && address_count(set) == cube_size(covering_cube(set));
    switch (mode) {
    case Mode::contiguous:
        answer.lines = permit_all(cidr_blocks(set));
        answer.proven_minimal = true; // the CIDR split of a set is unique
        answer.lower_bound = int(answer.lines.size());
        break;
    case Mode::contiguous_deny:
        answer.lines = fewest_prefix_acl_lines(set);
        answer.proven_minimal = true; // the prefix lines' minimum, by their contract
        answer.lower_bound = int(answer.lines.size());
        break;
    case Mode::fewest: {
        const FewestCubes fewest = fewest_cubes(set, search_budget);
        answer.lines = permit_all(fewest.cubes);
        // The separated pairs' bound holds for every list, so for these lines too.
        answer.lower_bound = std::max(fewest.lower_bound, separated_pairs_bound<address::V4>(set));
        answer.proven_minimal = fewest.proven || int(answer.lines.size()) == answer.lower_bound;
        break;
    }
    case Mode::deny_first:
        // The permit cover it starts from gets the whole budget, as in the
        // fewest mode, so this mode never answers with more lines than that
        // one would; the deny-first alternatives share what work is left.
        // The fewest prefix lines are such a list too, and take the place
        // of the search's answer where they are shorter (on a tie the
        // search's permit lines stay), so it is never longer than the
        // contiguous-deny mode either.
    {
        FewestCubes permit_cover;
        answer.lines = deny_first_lines(set, 3, search_budget, &permit_cover);
        AclLines prefix_lines = fewest_prefix_acl_lines(set);
        if (prefix_lines.size() < answer.lines.size())
            answer.lines = std::move(prefix_lines);
        answer.lower_bound
            = std::max(deny_first_lower_bound(set, is_cube, permit_cover), separated_pairs_bound<address::V4>(set));
        answer.proven_minimal = int(answer.lines.size()) == answer.lower_bound;
        break;
    }
    case Mode::single:
        if (!set.empty()) {
            const Cube cover = covering_cube(set);
            answer.lines = {{Action::permit, cover}};
            answer.extra_count = cube_size(cover) - address_count(set);
            const CubeRest extras = cube_minus(cover, set, most_extra_blocks);
            answer.extra_blocks = cidr_blocks(extras.ranges);
            answer.extras_cut = !extras.complete;
            if (answer.extra_blocks.size() > most_extra_blocks) {
                answer.extra_blocks.resize(most_extra_blocks);
                answer.extras_cut = true;
            }
        }
        answer.proven_minimal = true;
        answer.lower_bound = set.empty() ? 0 : 1;
        answer.checked = true; // the covering cube holds every address of the set by its construction
        return answer;
    }
    const std::optional<bool> exact = permits_exactly(answer.lines, set);
    answer.checked = exact.value_or(false);
    if (exact == false) {
        // Never hand out a list that permits anything else: the CIDR lines
        // are exact by construction, and prove nothing about this mode's.
        const int bound = answer.lower_bound;
        answer = minimise(set, Mode::contiguous);
        answer.lower_bound = std::min(bound, int(answer.lines.size()));
        answer.proven_minimal = false;
    }
    return answer;
}

} // namespace netcalc::acl
