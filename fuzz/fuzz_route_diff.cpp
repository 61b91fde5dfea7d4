// Two tables (the input cut at its first form feed) and their diff: the
// moved and lost blocks are in address order, disjoint, and each one's
// first and last address get, by a brute-force longest match over both
// tables, the next hops the block says before and after; the diff of the
// spent tables says what the diff of the kept ones says.

#include "core/route_table/diff_report.h"
#include "core/route_table/route_diff.h"
#include "core/route_table/table_reader.h"
#include "fuzz/fuzz_input.h"

namespace {

using namespace netcalc::route_table;

// The longest route holding `address`: the key of its next hops and its
// length, or nothing when none does.
template <class F>
std::optional<std::pair<QString, int>> lookup(const std::vector<Route<F>>& routes, typename F::Bits address)
{
    std::optional<std::pair<QString, int>> best;
    for (const Route<F>& route : routes) {
        if ((address & netcalc::address::netmask_of<F>(route.prefix.prefix_length)) == route.prefix.network
            && (!best || route.prefix.prefix_length > best->second))
            best = std::pair{next_hop_key(route.next_hops), route.prefix.prefix_length};
    }
    return best;
}

// A lost block had a route and now falls to nothing, or to the default
// route when its route was another; a moved block's next hops differ.
template <class F>
void check_blocks(const std::vector<TrafficBlock<F>>& blocks, const std::vector<Route<F>>& before,
    const std::vector<Route<F>>& after, bool lost)
{
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto& block = blocks[i].block;
        CHECK((block.network & ~netcalc::address::netmask_of<F>(block.prefix_length)) == 0);
        if (i > 0)
            CHECK(blocks[i - 1].block.last() < block.network);
        for (const auto address : {block.network, block.last()}) {
            const auto was = lookup(before, address);
            const auto is = lookup(after, address);
            CHECK(was && was->first == next_hop_key(blocks[i].before));
            if (lost) {
                CHECK(!is || (is->second == 0 && was->second > 0 && is->first == next_hop_key(blocks[i].after)));
                CHECK(is || blocks[i].after.isEmpty());
            } else {
                CHECK(is && is->first == next_hop_key(blocks[i].after) && is->first != was->first);
                CHECK(is->second > 0 || was->second == 0);
            }
        }
    }
}

template <class F>
void check_family(const std::optional<FamilyDiff<F>>& diff, const std::vector<Route<F>>& before,
    const std::vector<Route<F>>& after)
{
    if (!diff)
        return;
    CHECK(diff->added.size() <= after.size() && diff->removed.size() <= before.size());
    check_blocks(diff->moved, before, after, false);
    check_blocks(diff->lost, before, after, true);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::fuzz;
    const QString text = text_of(bytes_of(data, size));
    const qsizetype cut = text.indexOf(u'\f');
    const Table before = read_table(cut < 0 ? QStringView(text) : QStringView(text).first(cut));
    const Table after = read_table(cut < 0 ? QStringView() : QStringView(text).sliced(cut + 1));
    const TableDiff diff = diff_tables(before, after);
    CHECK(diff.v4.has_value() == (before.has_v4 || after.has_v4));
    CHECK(diff.v6.has_value() == (before.has_v6 || after.has_v6));
    check_family(diff.v4, before.v4, after.v4);
    check_family(diff.v6, before.v6, after.v6);
    CHECK(diff_report_lines(diff_tables(Table(before), Table(after))) == diff_report_lines(diff));
    return 0;
}
