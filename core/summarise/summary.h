#pragma once

#include "core/address/address_set.h"
#include "core/summarise/best_cover.h"

#include <QString>
#include <optional>
#include <vector>

namespace netcalc::summarise {

// The three ways of summarising a set of addresses into routes.
enum class SummaryMode {
    exact,     // 精确汇总: the fewest blocks covering exactly the set
    single,    // 单条汇总: the smallest one block covering the whole set
    at_most,   // 最多 N 条: at most N blocks, the fewest addresses added
};

// One block of a summary and what it adds beyond the set: fewer addresses
// than the whole space, so its count fits the family's count for IPv6 too.
template <class F>
struct SummaryBlockOf {
    address::Block<F> block;
    typename F::Count added = 0;                   // addresses in the block, not in the set
    std::vector<address::Block<F>> added_blocks;   // those addresses as the fewest blocks
};

template <class F>
struct SummaryOf {
    SummaryMode mode = SummaryMode::exact;
    std::vector<SummaryBlockOf<F>> blocks;  // in address order
    QString addresses_in_set = QStringLiteral("0"); // decimal digits: the whole IPv6 space is 2^128
    typename F::Count addresses_added = 0;
    std::size_t exact_block_count = 0;      // blocks of the exact summary
};

using SummaryBlock = SummaryBlockOf<address::V4>;
using Summary = SummaryOf<address::V4>;
using SummaryBlock6 = SummaryBlockOf<address::V6>;
using Summary6 = SummaryOf<address::V6>;

// Summarises `set`. `budget` is N for at_most (at least 1; at_most 1 is
// the single block, at_most N >= the exact count the exact summary).
// No value when `stop` asked to stop.
template <class F>
std::optional<SummaryOf<F>> summarise(const address::Set<F>& set, SummaryMode mode, int budget = 1,
    const work::StopToken& stop = {});

// A list's summaries, each family on its own. IPv4's is shown when it has
// blocks or the list has no IPv6 either (an empty list shows IPv4's empty
// summary), IPv6's when it has blocks; IPv4 comes first.
struct FamilySummaries {
    Summary v4;
    Summary6 v6;

    bool shows_v4() const { return !v4.blocks.empty() || v6.blocks.empty(); }
    bool shows_v6() const { return !v6.blocks.empty(); }
};

// Both families' summaries, each of its own set; no value when `stop`
// asked to stop.
std::optional<FamilySummaries> summarise_families(const address::AddressSet& set, const address::AddressSet6& set6,
    SummaryMode mode, int budget = 1, const work::StopToken& stop = {});

} // namespace netcalc::summarise
