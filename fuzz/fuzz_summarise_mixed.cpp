// Route summarisation of any list of both families (the first byte picks N
// for "at most N", 1 to 8): each family's exact blocks are its set, in
// order and apart; the single block and the at most N blocks cover the
// set, in address order and disjoint, and add exactly the addresses they
// say; at most N never adds more than the single block, and one block
// more never adds more.

#include "core/address/address_items.h"
#include "core/summarise/summary.h"
#include "fuzz/fuzz_input.h"

namespace {

template <class F>
void check_family(const netcalc::address::Set<F>& set, int budget, const QString& text)
{
    using namespace netcalc;
    using fuzz::describe;
    using summarise::SummaryMode;
    const auto exact = summarise::summarise(set, SummaryMode::exact);
    CHECK_WITH(exact && exact->addresses_added == 0, describe(text));
    std::vector<address::Block<F>> blocks;
    for (const auto& row : exact->blocks)
        blocks.push_back(row.block);
    CHECK_WITH(address::Set<F>::from_blocks(blocks) == set && blocks.size() == exact->exact_block_count, describe(text));
    CHECK_WITH(exact->addresses_in_set == address::count_text(set.ranges()), describe(text));

    std::optional<typename F::Count> single_added;
    for (const int n : {1, budget, budget + 1}) {
        const auto cover = summarise::summarise(set, SummaryMode::at_most, n);
        CHECK_WITH(cover, describe(text));
        CHECK_WITH(cover->blocks.size() <= std::size_t(n) || set.empty(), describe(text));
        std::vector<address::Block<F>> chosen;
        std::vector<address::Block<F>> added;
        for (const auto& row : cover->blocks) {
            CHECK_WITH(chosen.empty() || chosen.back().last() < row.block.network, describe(text));
            chosen.push_back(row.block);
            added.insert(added.end(), row.added_blocks.begin(), row.added_blocks.end());
        }
        const auto covered = address::Set<F>::from_blocks(chosen);
        CHECK_WITH(covered.intersected(set) == set, describe(text));
        CHECK_WITH(address::Set<F>::from_blocks(added) == covered.minus(set), describe(text));
        if (!single_added)
            single_added = cover->addresses_added;
        CHECK_WITH(cover->addresses_added <= *single_added, describe(text));
        if (n == budget + 1) {
            const auto fewer = summarise::summarise(set, SummaryMode::at_most, budget);
            CHECK_WITH(cover->addresses_added <= fewer->addresses_added, describe(text));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::fuzz;
    if (size == 0 || size > 4096)
        return 0;
    const int budget = 1 + data[0] % 8;
    const QString text = text_of(bytes_of(data + 1, size - 1));
    netcalc::address::ItemReader reader(netcalc::address::ItemReader::Families::both);
    reader.feed(text);
    reader.finish();
    check_family(reader.take_set(), budget, text);
    check_family(reader.take_set6(), budget, text);
    return 0;
}
