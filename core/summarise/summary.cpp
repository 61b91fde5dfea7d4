#include "core/summarise/summary.h"

#include <algorithm>

namespace netcalc {
namespace {

// The addresses of `block` outside the set, as the fewest blocks. `from`
// is where to start looking in the set's ranges: blocks come in address
// order, so the whole summary walks the ranges once.
std::vector<CidrBlock> added_within(const std::vector<AddressRange>& ranges,
    std::vector<AddressRange>::const_iterator& from, CidrBlock block)
{
    std::vector<CidrBlock> out;
    from = std::lower_bound(from, ranges.end(), block.network,
        [](const AddressRange& range, Address a) { return range.last < a; });
    AddressCount next = block.network;
    const AddressCount end = AddressCount(block.last()) + 1;
    auto at = from;
    for (; at != ranges.end() && at->first < end; ++at) {
        if (at->first > next)
            append_blocks({Address(next), Address(at->first - 1)}, out);
        next = std::max<AddressCount>(next, AddressCount(at->last) + 1);
    }
    if (next < end)
        append_blocks({Address(next), Address(end - 1)}, out);
    return out;
}

} // namespace

std::optional<Summary> summarise(const AddressSet& set, SummaryMode mode, int budget,
    const KeepGoing& keep_going)
{
    Summary summary;
    summary.mode = mode;
    summary.addresses_in_set = set.address_count();
    if (set.empty())
        return summary;
    std::vector<CidrBlock> exact = set.blocks();
    summary.exact_block_count = exact.size();

    std::vector<CidrBlock> chosen;
    if (mode == SummaryMode::exact) {
        chosen = std::move(exact);
    } else if (mode == SummaryMode::single || budget <= 1) {
        chosen = {covering_block(set.ranges().front().first, set.ranges().back().last)};
    } else {
        auto cover = best_cover(exact, budget, keep_going);
        if (!cover)
            return std::nullopt;
        chosen = std::move(*cover);
    }

    summary.blocks.reserve(chosen.size());
    auto from = set.ranges().begin();
    for (const CidrBlock& block : chosen) {
        SummaryBlock out{block, 0, {}};
        if (mode != SummaryMode::exact) {
            out.added_blocks = added_within(set.ranges(), from, block);
            for (const CidrBlock& added : out.added_blocks)
                out.added += added.size();
        }
        summary.addresses_added += out.added;
        summary.blocks.push_back(std::move(out));
    }
    return summary;
}

} // namespace netcalc
