// AclReader takes any text: every line is counted, bad lines have a reason,
// and the permitted set is sorted, separate ranges that agree, at every
// range end and its neighbours and at every line's lowest and highest
// address, with the first line that matches there (deny when none does);
// the same for the IPv6 lines, each family on its own.

#include "core/acl/acl_reader.h"
#include "fuzz/first_match_oracle.h"
#include "fuzz/fuzz_input.h"

#include <vector>

namespace {

using Bits6 = netcalc::address::Uint128;

bool first_match_permits6(const netcalc::acl::PrefixLines6& lines, Bits6 address)
{
    for (const auto& line : lines)
        if (address >= line.block.network && address <= line.block.last())
            return line.action == netcalc::acl::Action::permit;
    return false;
}

// The IPv6 set against the plain first match at its range ends, their
// neighbours and every line's first and last address.
void check_ipv6(const netcalc::acl::AclReader& reader)
{
    const netcalc::address::AddressSet6 set = reader.permitted6();
    const netcalc::acl::PrefixLines6 lines = reader.prefix_lines6();
    const auto& ranges = set.ranges();
    std::vector<Bits6> probes;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        CHECK(ranges[i].first <= ranges[i].last);
        if (i > 0)
            CHECK(ranges[i - 1].last + 1 < ranges[i].first);
        for (const Bits6 end : {ranges[i].first, ranges[i].last})
            for (const Bits6 probe : {Bits6(end - 1), end, Bits6(end + 1)})
                probes.push_back(probe);
    }
    for (const auto& line : lines) {
        probes.push_back(line.block.network);
        probes.push_back(line.block.last());
    }
    for (const Bits6 probe : probes)
        CHECK_EQ(set.contains(probe), first_match_permits6(lines, probe));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::fuzz;
    netcalc::acl::AclReader reader;
    reader.feed(text_of(bytes_of(data, size)));
    reader.finish();
    CHECK(reader.bad_line_count() <= reader.lines());
    for (const auto& bad : reader.bad_lines())
        CHECK(!bad.reason.isEmpty() && bad.line >= 1 && bad.line <= reader.lines());
    check_ipv6(reader);
    const auto set = reader.permitted();
    if (!set)
        return 0;
    const auto& ranges = set->ranges();
    std::vector<std::uint32_t> probes;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        CHECK(ranges[i].first <= ranges[i].last);
        if (i > 0)
            CHECK(std::uint64_t(ranges[i - 1].last) + 1 < ranges[i].first);
        for (const std::uint32_t end : {ranges[i].first, ranges[i].last})
            for (const std::uint32_t probe : {end - 1, end, end + 1})
                probes.push_back(probe);
    }
    for (const auto& line : reader.acl_lines()) {
        probes.push_back(line.cube.address);
        probes.push_back(line.cube.address | line.cube.wildcard);
    }
    for (const std::uint32_t probe : probes)
        CHECK_EQ(set->contains(probe), first_match_permits(reader.acl_lines(), probe));
    return 0;
}
