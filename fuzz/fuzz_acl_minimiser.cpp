// Every mode's access list for any set: the lines permit exactly the set
// (the single line the set and its extras, and no more), checked address by
// address at every range end and its neighbours and at every line's lowest
// and highest address; no more lines in `fewest` than CIDR blocks, and a
// lower bound never above the count.
//
// Input: one byte for the mode, then pairs of 32-bit numbers, each a range
// (its ends in either order) of the set, up to 64 of them, all inside the
// /16 of the first number (0.0.0.0/16 and 255.255.0.0/16 among them). A
// larger set is the benchmark's to time: under the fuzzer's
// instrumentation the cover search's greedy start alone on a set across
// the whole space outlasts the per-input limit, while the program answers
// it within its budget.

#include "core/acl/acl_minimiser.h"
#include "core/address/address_set.h"
#include "fuzz/first_match_oracle.h"
#include "fuzz/fuzz_input.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::acl;
    using netcalc::fuzz::first_match_permits;
    if (size == 0)
        return 0;
    const Mode mode = Mode(data[0] % 5);
    std::vector<netcalc::address::AddressRange> given;
    std::uint32_t block = 0;
    for (std::size_t at = 1; at + 8 <= size && given.size() < 64; at += 8) {
        std::uint32_t a = 0;
        std::uint32_t b = 0;
        std::memcpy(&a, data + at, 4);
        std::memcpy(&b, data + at + 4, 4);
        if (at == 1)
            block = a & 0xffff0000u;
        a = block | (a & 0xffffu);
        b = block | (b & 0xffffu);
        given.push_back({std::min(a, b), std::max(a, b)});
    }
    const netcalc::address::AddressSet set = netcalc::address::AddressSet::from_ranges(given);
    const AclAnswer answer = minimise(set.ranges(), mode, SearchBudget{SearchBudget::default_work / 50});
    CHECK(answer.lower_bound <= int(answer.lines.size()));

    std::vector<std::uint32_t> probes;
    for (const auto& range : set.ranges())
        for (const std::uint32_t end : {range.first, range.last})
            for (const std::uint32_t probe : {end - 1, end, end + 1})
                probes.push_back(probe);
    for (const auto& line : answer.lines) {
        probes.push_back(line.cube.address);
        probes.push_back(line.cube.address | line.cube.wildcard);
    }
    if (mode == Mode::single) {
        CHECK(answer.lines.size() == (set.empty() ? 0u : 1u));
        if (!set.empty())
            CHECK_EQ((long long)(answer.extra_count),
                (long long)(cube_size(answer.lines.front().cube) - set.address_count()));
        for (const std::uint32_t probe : probes)
            CHECK(!set.contains(probe) || first_match_permits(answer.lines, probe));
        return 0;
    }
    CHECK(answer.checked);
    for (const std::uint32_t probe : probes)
        CHECK_EQ(first_match_permits(answer.lines, probe), set.contains(probe));
    if (mode == Mode::fewest || mode == Mode::contiguous_deny)
        CHECK(answer.lines.size() <= set.blocks().size());
    if (mode == Mode::deny_first)
        CHECK(answer.lines.size() <= minimise(set.ranges(), Mode::contiguous_deny).lines.size());
    return 0;
}
