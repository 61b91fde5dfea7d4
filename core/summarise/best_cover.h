#pragma once

#include "core/address/family.h"
#include "core/work/stop_token.h"

#include <optional>
#include <vector>

namespace netcalc::summarise {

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
// fraction of a second at any budget. No value when `stop` (asked on the
// calling thread only) asked to stop.
// The same for both families (IPv6 counts exact in 128 bits, its pricing in
// 256).
template <class F>
std::optional<std::vector<address::Block<F>>> best_cover(const std::vector<address::Block<F>>& exact, int budget,
    const work::StopToken& stop = {});

} // namespace netcalc::summarise
