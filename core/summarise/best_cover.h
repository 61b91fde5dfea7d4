#pragma once

#include "core/address/address_range.h"
#include "core/work/stop_token.h"

#include <optional>
#include <vector>

namespace netcalc::summarise {

// The cover of `exact` (the fewest exact blocks of a set, in address order)
// by at most `budget` CIDR blocks (budget >= 1) that adds the fewest
// addresses outside the set, and among those the one with fewest blocks;
// in address order. The chosen blocks are nodes of the binary trie of the
// exact blocks: a dynamic programme over that trie's branching nodes, each
// keeping the least added addresses for every count of blocks up to the
// budget. Time O(E * min(E, budget)) at worst for E exact blocks, the
// subtrees shared among the machine's cores; no value when `stop` (asked
// on the calling thread only) asked to stop.
std::optional<std::vector<address::CidrBlock>> best_cover(const std::vector<address::CidrBlock>& exact, int budget,
    const work::StopToken& stop = {});

} // namespace netcalc::summarise
