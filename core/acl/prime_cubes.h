#pragma once

#include "core/acl/address_cube.h"
#include "core/work/work_budget.h"

#include <cstddef>
#include <vector>

namespace netcalc::acl {

struct PrimeCubes {
    std::vector<Cube> cubes; // together they cover the set; when complete, none inside another
    bool complete = false;   // every maximal cube inside the set is among them
};

// The maximal cubes inside the union of `cover` (any cubes), by iterated
// consensus with absorption: whenever a cube joins, its consensus with every
// cube kept so far is tried, every eight looks at a kept cube spending a
// unit of `budget`. Stops early, incomplete, once the budget is exhausted or more
// than `limit` cubes are kept; what it has by then still covers the same set.
PrimeCubes prime_cubes(const std::vector<Cube>& cover, work::WorkBudget& budget,
    std::size_t limit = 20'000);

// A cover of the set by disjoint cubes found by pairing cubes of one wildcard
// that differ in one fixed bit, again and again: never more cubes than
// `blocks`, and fast on any number of them.
std::vector<Cube> merged_cover(std::vector<Cube> blocks);

} // namespace netcalc::acl
