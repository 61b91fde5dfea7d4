// The set built from any ranges: sorted, disjoint and apart, the same
// through the streaming builder, holding exactly the ranges' addresses
// (probed at every range's ends and just outside), and its fewest blocks
// rebuild it.

#include "core/address/address_set.h"
#include "fuzz/fuzz_input.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc;
    using namespace netcalc::fuzz;
    std::vector<address::AddressRange> ranges;
    for (std::size_t at = 0; at + 8 <= size; at += 8) {
        address::Address a = 0;
        address::Address b = 0;
        std::memcpy(&a, data + at, 4);
        std::memcpy(&b, data + at + 4, 4);
        ranges.push_back({std::min(a, b), std::max(a, b)});
    }
    const address::AddressSet set = address::AddressSet::from_ranges(ranges);
    address::AddressSetBuilder builder;
    for (const address::AddressRange& range : ranges)
        builder.add(range);
    CHECK(builder.build() == set);

    const auto& merged = set.ranges();
    for (std::size_t i = 0; i < merged.size(); ++i) {
        CHECK(merged[i].first <= merged[i].last);
        if (i > 0)
            CHECK(address::AddressCount(merged[i - 1].last) + 1 < merged[i].first);
    }
    for (const address::AddressRange& range : ranges) {
        CHECK(set.contains(range.first) && set.contains(range.last));
        for (const address::Address probe : {address::Address(range.first - 1), address::Address(range.last + 1)}) {
            const bool inside = std::any_of(ranges.begin(), ranges.end(),
                [probe](const address::AddressRange& r) { return r.first <= probe && probe <= r.last; });
            CHECK(set.contains(probe) == inside);
        }
    }
    CHECK(address::AddressSet::from_blocks(set.blocks()) == set);
    CHECK(set.complement().intersected(set).empty());
    CHECK(set.united(set.complement()).address_count() == address::whole_space);
    return 0;
}
