// The generator's path for a paste of both families: AclReader takes any
// text, and each family's answer in every mode but the single line permits
// exactly that family's set, checked at every range end and its neighbours
// by trying the lines one by one, first match deciding; the IPv6 answer in
// a proven mode has no more lines than its CIDR blocks.

#include "core/acl/acl_minimiser6.h"
#include "core/acl/acl_reader.h"
#include "fuzz/fuzz_input.h"

#include <vector>

namespace {

using netcalc::address::Uint128;

bool first_match_permits6(const netcalc::acl::PrefixLines6& lines, Uint128 address)
{
    for (const auto& line : lines)
        if (((address ^ line.block.network) & netcalc::address::netmask_of<netcalc::address::V6>(line.block.prefix_length))
            == 0)
            return line.action == netcalc::acl::Action::permit;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc;
    using namespace netcalc::fuzz;
    acl::AclReader reader;
    reader.feed(text_of(bytes_of(data, size)));
    reader.finish();
    CHECK(reader.bad_line_count() <= reader.lines());
    const address::AddressSet6 set6 = reader.permitted6();
    // Long sets cost the oracle more than they find.
    if (set6.ranges().size() > 500)
        return 0;
    for (const acl::Mode mode : {acl::Mode::contiguous, acl::Mode::contiguous_deny, acl::Mode::deny_first}) {
        const acl::AclAnswer6 answer = acl::minimise(set6.ranges(), mode);
        CHECK(answer.checked);
        CHECK(answer.lower_bound <= int(answer.lines.size()));
        if (mode != acl::Mode::contiguous)
            CHECK(answer.lines.size() <= set6.blocks().size());
        for (const auto& range : set6.ranges())
            for (const Uint128 end : {range.first, range.last})
                for (const Uint128 probe : {Uint128(end - 1), end, Uint128(end + 1)})
                    CHECK_EQ(set6.contains(probe), first_match_permits6(answer.lines, probe));
    }
    const acl::AclAnswer6 single = acl::minimise(set6.ranges(), acl::Mode::single);
    CHECK(single.lines.size() == (set6.empty() ? 0u : 1u));
    return 0;
}
