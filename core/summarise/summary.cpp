#include "core/summarise/summary.h"

#include "core/address/leading_zeros.h"

#include <algorithm>
#include <bit>

namespace netcalc::summarise {
namespace {

// The smallest block holding both addresses (a <= b).
template <class F>
address::Block<F> smallest_block_holding(typename F::Bits a, typename F::Bits b)
{
    const int length = a == b ? F::width : address::leading_zeros(typename F::Bits(a ^ b));
    return {typename F::Bits(a & address::netmask_of<F>(length)), length};
}

// The addresses of `block` outside the set, as the fewest blocks. `from`
// is where to start looking in the set's ranges: blocks come in address
// order, so the whole summary walks the ranges once.
template <class F>
std::vector<address::Block<F>> added_within(const std::vector<address::Range<F>>& ranges,
    typename std::vector<address::Range<F>>::const_iterator& from, address::Block<F> block)
{
    using Bits = typename F::Bits;
    std::vector<address::Block<F>> out;
    from = std::lower_bound(
        from, ranges.end(), block.network, [](const address::Range<F>& range, Bits a) { return range.last < a; });
    const Bits last = block.last();
    Bits next = block.network; // next..last is still to be placed
    for (auto at = from; at != ranges.end() && at->first <= last; ++at) {
        if (at->first > next)
            address::append_blocks(address::Range<F>{next, Bits(at->first - 1)}, out);
        if (at->last >= last)
            return out;
        next = std::max(next, Bits(at->last + 1));
    }
    address::append_blocks(address::Range<F>{next, last}, out);
    return out;
}

} // namespace

template <class F>
std::optional<SummaryOf<F>> summarise(const address::Set<F>& set, SummaryMode mode, int budget,
    const work::StopToken& stop)
{
    SummaryOf<F> summary;
    summary.mode = mode;
    summary.addresses_in_set = address::count_text(set.ranges());
    if (set.empty())
        return summary;
    std::vector<address::Block<F>> exact = set.blocks();
    summary.exact_block_count = exact.size();

    std::vector<address::Block<F>> chosen;
    if (mode == SummaryMode::exact) {
        chosen = std::move(exact);
    } else if (mode == SummaryMode::single || budget <= 1) {
        chosen = {smallest_block_holding<F>(set.ranges().front().first, set.ranges().back().last)};
    } else {
        auto cover = best_cover<F>(exact, budget, stop);
        if (!cover)
            return std::nullopt;
        chosen = std::move(*cover);
    }

    summary.blocks.reserve(chosen.size());
    auto from = set.ranges().begin();
    for (const address::Block<F>& block : chosen) {
        SummaryBlockOf<F> out{block, 0, {}};
        if (mode != SummaryMode::exact) {
            out.added_blocks = added_within<F>(set.ranges(), from, block);
            // Each added block is smaller than the whole space.
            for (const address::Block<F>& added : out.added_blocks)
                out.added += typename F::Count(1) << added.host_bits();
        }
        summary.addresses_added += out.added;
        summary.blocks.push_back(std::move(out));
    }
    return summary;
}

template std::optional<SummaryOf<address::V4>> summarise(
    const address::Set<address::V4>&, SummaryMode, int, const work::StopToken&);
template std::optional<SummaryOf<address::V6>> summarise(
    const address::Set<address::V6>&, SummaryMode, int, const work::StopToken&);

std::optional<FamilySummaries> summarise_families(const address::AddressSet& set, const address::AddressSet6& set6,
    SummaryMode mode, int budget, const work::StopToken& stop)
{
    auto v4 = summarise(set, mode, budget, stop);
    if (!v4)
        return std::nullopt;
    auto v6 = summarise(set6, mode, budget, stop);
    if (!v6)
        return std::nullopt;
    return FamilySummaries{std::move(*v4), std::move(*v6)};
}

} // namespace netcalc::summarise
