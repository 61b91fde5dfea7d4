#pragma once

#include "core/address/address_range.h"

#include <functional>
#include <optional>
#include <vector>

namespace netcalc::summarise {

// Called now and then during a long computation; returning false stops it.
using KeepGoing = std::function<bool()>;

// The cover of `exact` (the fewest exact blocks of a set, in address order)
// by at most `budget` CIDR blocks (budget >= 1) that adds the fewest
// addresses outside the set, and among those the one with fewest blocks;
// in address order. The chosen blocks are nodes of the binary trie of the
// exact blocks: a dynamic programme over that trie's branching nodes, each
// keeping the least added addresses for every count of blocks up to the
// budget. Time O(E * min(E, budget)) at worst for E exact blocks, the
// subtrees shared among the machine's cores; no value when `keep_going`
// (asked on the calling thread only) said stop.
std::optional<std::vector<address::CidrBlock>> best_cover(const std::vector<address::CidrBlock>& exact, int budget,
    const KeepGoing& keep_going = {});

} // namespace netcalc::summarise
