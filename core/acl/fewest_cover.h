#pragma once

#include "core/acl/address_cube.h"
#include "core/work/work_budget.h"

#include <vector>

namespace netcalc::acl {

struct FewestCubes {
    std::vector<Cube> cubes; // disjoint or not, each inside the set, together exactly the set
    bool proven = false;     // no cover of the set by cubes inside it has fewer
    int lower_bound = 0;     // no such cover has fewer than this
};

// The fewest address/wildcard pairs that together match exactly the set:
// the maximal cubes inside the set by consensus from its CIDR blocks, the
// set cut into pieces each of which every such cube holds whole or misses,
// then the fewest cubes covering every piece, spending `budget` (the covering
// search's units, and one for each cube the consensus looks at). Sets too
// large for that get a cover from pairing cubes and a lower bound from
// addresses no two of which fit into one cube inside the set, on a small
// budget of its own; without `with_bound` that bound is not sought (and
// `lower_bound` may be 0).
FewestCubes fewest_cubes(const RangeList& set, work::WorkBudget& budget, bool with_bound = true);

struct CubeRest {
    RangeList ranges; // ascending, at most the limit
    bool complete = true; // false when more ranges were left out
};

// The addresses of the cube that are not in the set, cut after `range_limit`
// ranges.
CubeRest cube_minus(Cube cube, const RangeList& set, std::size_t range_limit);

} // namespace netcalc::acl
