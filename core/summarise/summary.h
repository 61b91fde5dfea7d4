#pragma once

#include "core/address/address_set.h"
#include "core/summarise/best_cover.h"

#include <optional>
#include <vector>

namespace netcalc::summarise {

// The three ways of summarising a set of addresses into routes.
enum class SummaryMode {
    exact,     // 精确汇总: the fewest blocks covering exactly the set
    single,    // 单条汇总: the smallest one block covering the whole set
    at_most,   // 最多 N 条: at most N blocks, the fewest addresses added
};

// One block of a summary and what it adds beyond the set.
struct SummaryBlock
{
    address::CidrBlock block;
    address::AddressCount added = 0;              // addresses in the block, not in the set
    std::vector<address::CidrBlock> added_blocks; // those addresses as the fewest blocks
};

struct Summary
{
    SummaryMode mode = SummaryMode::exact;
    std::vector<SummaryBlock> blocks;    // in address order
    address::AddressCount addresses_in_set = 0;
    address::AddressCount addresses_added = 0;
    std::size_t exact_block_count = 0;   // blocks of the exact summary
};

// Summarises `set`. `budget` is N for at_most (at least 1; at_most 1 is
// the single block, at_most N >= the exact count the exact summary).
// No value when `stop` asked to stop.
std::optional<Summary> summarise(const address::AddressSet& set, SummaryMode mode, int budget = 1,
    const work::StopToken& stop = {});

} // namespace netcalc::summarise
