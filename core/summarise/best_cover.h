#pragma once

#include "core/address_set/address_range.h"

#include <functional>
#include <optional>
#include <vector>

namespace netcalc {

// Called now and then during a long computation; returning false stops it.
using KeepGoing = std::function<bool()>;

// The cover of `exact` (the fewest exact blocks of a set, in address order)
// by at most `budget` CIDR blocks (budget >= 1) that adds the fewest
// addresses outside the set, and among those the one with fewest blocks;
// in address order. The chosen blocks are nodes of the binary trie of the
// exact blocks. A price per block makes every node's choice (one block, or
// the cheapest covers of its two halves) independent; the price whose
// cheapest cover has `budget` blocks gives that cover, which is optimal,
// or else a lower bound, and a dynamic programme over the counts of blocks
// per node keeps only the counts a cover within reach of that bound can
// use. Where many covers cost the same at that price (sets of many equal
// gaps) and those windows grow wide, the programme over every count runs
// instead: O(E * min(E, budget)) for E exact blocks, the subtrees shared
// among the machine's cores. Random sets of a million blocks take a
// fraction of a second at any budget. No value when `keep_going` (asked on
// the calling thread only) said stop.
std::optional<std::vector<CidrBlock>> best_cover(const std::vector<CidrBlock>& exact, int budget,
    const KeepGoing& keep_going = {});

} // namespace netcalc
