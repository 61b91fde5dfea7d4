#include "core/summarise/summary.h"

#include <algorithm>

namespace netcalc::summarise {
namespace {

// The addresses of `block` outside the set, as the fewest blocks. `from`
// is where to start looking in the set's ranges: blocks come in address
// order, so the whole summary walks the ranges once.
std::vector<address::CidrBlock> added_within(const std::vector<address::AddressRange>& ranges,
    std::vector<address::AddressRange>::const_iterator& from, address::CidrBlock block)
{
    std::vector<address::CidrBlock> out;
    from = std::lower_bound(from, ranges.end(), block.network,
        [](const address::AddressRange& range, address::Address a) { return range.last < a; });
    address::AddressCount next = block.network;
    const address::AddressCount end = address::AddressCount(block.last()) + 1;
    auto at = from;
    for (; at != ranges.end() && at->first < end; ++at) {
        if (at->first > next)
            address::append_blocks({address::Address(next), address::Address(at->first - 1)}, out);
        next = std::max<address::AddressCount>(next, address::AddressCount(at->last) + 1);
    }
    if (next < end)
        address::append_blocks({address::Address(next), address::Address(end - 1)}, out);
    return out;
}

} // namespace

std::optional<Summary> summarise(const address::AddressSet& set, SummaryMode mode, int budget,
    const work::StopToken& stop)
{
    Summary summary;
    summary.mode = mode;
    summary.addresses_in_set = set.address_count();
    if (set.empty())
        return summary;
    std::vector<address::CidrBlock> exact = set.blocks();
    summary.exact_block_count = exact.size();

    std::vector<address::CidrBlock> chosen;
    if (mode == SummaryMode::exact) {
        chosen = std::move(exact);
    } else if (mode == SummaryMode::single || budget <= 1) {
        chosen = {address::covering_block(set.ranges().front().first, set.ranges().back().last)};
    } else {
        auto cover = best_cover(exact, budget, stop);
        if (!cover)
            return std::nullopt;
        chosen = std::move(*cover);
    }

    summary.blocks.reserve(chosen.size());
    auto from = set.ranges().begin();
    for (const address::CidrBlock& block : chosen) {
        SummaryBlock out{block, 0, {}};
        if (mode != SummaryMode::exact) {
            out.added_blocks = added_within(set.ranges(), from, block);
            for (const address::CidrBlock& added : out.added_blocks)
                out.added += added.size();
        }
        summary.addresses_added += out.added;
        summary.blocks.push_back(std::move(out));
    }
    return summary;
}

} // namespace netcalc::summarise
