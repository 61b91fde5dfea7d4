#pragma once

#include "core/acl/acl_line.h"
#include "core/work/stop_token.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace netcalc::acl {

enum class Mode {
    contiguous, // one permit line per CIDR block
    contiguous_deny, // the fewest CIDR-shaped lines, permit and deny, first match wins
    fewest,     // the fewest permit lines, any wildcard
    deny_first, // deny and permit lines in order, first match wins
    single,     // one permit line, the smallest that holds the whole set
};

// What the search for fewer lines may spend. Its unit of work, a step, is
// one look at one entry of the covering problem (which cubes hold which
// addresses), some 3 ns here; the consensus that finds the cubes counts a
// step for every eight cubes it looks at, and the bound from separated
// addresses eight for every range of the set it walks, as they cost about
// that much. The bound has a fifteenth of the work of its own. The search
// stops where its work runs out, so the same set gives the same lines and
// the same bound on every machine, in every build and however busy the
// machine is. The time cap only ends a search on a machine far slower than
// the one the work was sized on; an answer cut by it (or by the stop
// token) may differ from run to run.
struct SearchBudget {
    // About a second's search on the machine the default was sized on.
    static constexpr std::int64_t default_work = 280'000'000;
    static constexpr std::chrono::seconds default_time_cap{30};

    std::int64_t work = default_work;
    std::chrono::milliseconds time_cap = default_time_cap;

    // `work` units, under a cap as many times the default one as the work
    // is the default work (never less than the default cap).
    static SearchBudget of_work(std::int64_t work)
    {
        const std::int64_t times = std::max<std::int64_t>(1, (work + default_work - 1) / default_work);
        return {work, std::chrono::milliseconds(default_time_cap) * times};
    }
};

struct AclAnswer {
    AclLines lines;
    bool proven_minimal = false; // no list of this mode's kind has fewer lines
    int lower_bound = 0;         // no list of this mode's kind has fewer lines than this
    bool checked = false;        // the lines were expanded and permit exactly what they should
    // The single line's addresses beyond the set: how many, and the first of
    // them as CIDR blocks (all of them unless `extras_cut`).
    std::uint64_t extra_count = 0;
    std::vector<Cube> extra_blocks;
    bool extras_cut = false;
};

// The access list for the set in the given mode. Mode `contiguous_deny` is
// the fewest prefix lines (fewest_prefix_lines), proven, with no search.
// Mode `fewest` spends at most `budget` on its search; `deny_first` starts
// from the prefix lines and spends the budget on its permit cover (so it
// never gives more lines than either of those modes) and a quarter of what
// is left on the alternative with denies first. Both stop early, with the best
// found so far, once `stop` says so. Every answer but the single line
// permits exactly the set; the single line permits the set and the extras.
AclAnswer minimise(
    const RangeList& set, Mode mode, const SearchBudget& budget = {}, const work::StopToken& stop = {});

// How many of the extras' blocks an answer lists at most.
inline constexpr std::size_t most_extra_blocks = 1'000;

} // namespace netcalc::acl
