// The fewest prefix-list lines for any set of IPv4 routes: the answer
// checks itself, its bound is never above its count, every line is one the
// devices take (prefix length <= ge <= le <= 32), every route given and
// none of their parents, children and siblings not given is permitted by
// the lines read one by one in order, and the lines written as the
// commands of every syntax read back the same.
//
// Input: four bytes, the /16 the routes lie in, then three bytes a route:
// two the address's offset inside the /16, one the length (16 to 32), up
// to 256 routes.

#include "core/prefix_list/fewest_lines.h"
#include "core/prefix_list/list_reader.h"
#include "core/prefix_list/list_text.h"
#include "fuzz/fuzz_input.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using namespace netcalc;
using namespace netcalc::prefix_list;
using Route = address::Block<address::V4>;

// The first line matching `route`, reading the lines in order.
bool first_match_permits(const std::vector<PrefixListLine<address::V4>>& lines, const Route& route)
{
    for (const PrefixListLine<address::V4>& line : lines)
        if (matches(line, route))
            return line.action == Action::permit;
    return false;
}

Route route_of(std::uint32_t network, int length) { return {network & address::netmask_of(length), length}; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    std::uint32_t block = 0;
    std::memcpy(&block, data, 4);
    block &= 0xffff0000u;
    std::vector<Route> given;
    for (std::size_t at = 4; at + 3 <= size && given.size() < 256; at += 3) {
        std::uint16_t offset = 0;
        std::memcpy(&offset, data + at, 2);
        given.push_back(route_of(block | offset, 16 + data[at + 2] % 17));
    }
    const auto routes = sorted_routes<address::V4>(given);
    const PrefixListAnswer<address::V4> answer = fewest_lines<address::V4>(routes);
    CHECK(answer.checked);
    CHECK(answer.lower_bound <= int(answer.lines.size()));
    CHECK(answer.proven_minimal == (answer.lower_bound == int(answer.lines.size())));
    for (const PrefixListLine<address::V4>& line : answer.lines) {
        const int p = line.prefix.prefix_length;
        CHECK((line.prefix.network & ~address::netmask_of(p)) == 0);
        CHECK(!line.ge || p < *line.ge);
        CHECK(!line.le || (p <= *line.le && *line.le <= 32));
        CHECK(!line.ge || !line.le || *line.ge <= *line.le);
    }
    const auto given_route = [&routes](const Route& route) { return std::ranges::binary_search(routes, route,
        [](const Route& a, const Route& b) {
            return a.prefix_length != b.prefix_length ? a.prefix_length < b.prefix_length : a.network < b.network;
        }); };
    for (const Route& route : routes) {
        CHECK(first_match_permits(answer.lines, route));
        std::vector<Route> around;
        if (route.prefix_length > 0)
            around.push_back(route_of(route.network, route.prefix_length - 1));
        if (route.prefix_length < 32) {
            const std::uint32_t half = std::uint32_t(1) << (31 - route.prefix_length);
            around.push_back(route_of(route.network, route.prefix_length + 1));
            around.push_back(route_of(route.network + half, route.prefix_length + 1));
        }
        if (route.prefix_length > 0)
            around.push_back(route_of(route.network ^ (std::uint32_t(1) << (32 - route.prefix_length)), route.prefix_length));
        for (const Route& other : around)
            CHECK(first_match_permits(answer.lines, other) == given_route(other));
    }
    const device::Dialect dialects[] = {{device::Vendor::cisco}, {device::Vendor::huawei},
        {device::Vendor::h3c, device::ComwareRelease::comware7}, {device::Vendor::h3c, device::ComwareRelease::comware5}};
    for (const device::Dialect dialect : dialects) {
        ListReader again;
        for (const QString& command : list_commands<address::V4>(answer.lines, dialect, QStringLiteral("F")))
            again.add_line(command);
        CHECK(again.bad_line_count() == 0);
        if (!answer.lines.empty())
            CHECK(again.list4().lines == answer.lines);
    }
    return 0;
}
