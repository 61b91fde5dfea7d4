// ListReader takes any text: every bad line has a reason and a number, every
// line read is well formed (no host bits past its prefix, prefix length <=
// ge <= le <= width), the per-length decisions agree with the lines read
// one by one at every line's shortest and longest route and their
// neighbours, and the lines written as the commands of every syntax (Cisco
// IOS, Huawei VRP, H3C Comware 7 and 5) read back the same.

#include "core/prefix_list/list_reader.h"
#include "core/prefix_list/list_text.h"
#include "core/prefix_list/permitted_routes.h"
#include "fuzz/fuzz_input.h"

#include <QStringList>
#include <vector>

namespace {

using namespace netcalc;
using namespace netcalc::prefix_list;

// The first line matching `route`, by reading the lines in order.
template <class F>
std::optional<std::size_t> first_matching(const std::vector<PrefixListLine<F>>& lines, const address::Block<F>& route)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (matches(lines[i], route))
            return i;
    return std::nullopt;
}

template <class F>
void check_list(const PastedList<F>& list)
{
    using Bits = typename F::Bits;
    CHECK(list.lines.size() == list.input_lines.size());
    ListDecisions<F> decisions(list.lines);
    for (const PrefixListLine<F>& line : list.lines) {
        const int length = line.prefix.prefix_length;
        CHECK((line.prefix.network & ~address::netmask_of<F>(length)) == 0);
        const auto [least, most] = length_range(line);
        CHECK(length <= least && least <= most && most <= F::width);
        const Bits step = length == 0 ? Bits(0) : Bits(Bits(1) << (F::width - length));
        for (const int route_length : {least, most, least - 1, most + 1}) {
            if (route_length < 0 || route_length > F::width)
                continue;
            for (const Bits network : {line.prefix.network, Bits(line.prefix.network - step), Bits(line.prefix.last() + 1),
                     line.prefix.last()}) {
                const address::Block<F> route{Bits(network & address::netmask_of<F>(route_length)), route_length};
                CHECK(decisions.deciding_line(route) == first_matching(list.lines, route));
            }
        }
    }
    const device::Dialect dialects[] = {{device::Vendor::cisco}, {device::Vendor::huawei},
        {device::Vendor::h3c, device::ComwareRelease::comware7}, {device::Vendor::h3c, device::ComwareRelease::comware5}};
    for (const device::Dialect dialect : dialects) {
        ListReader again;
        for (const QString& command : list_commands<F>(list.lines, dialect, QStringLiteral("F")))
            again.add_line(command);
        CHECK(again.bad_line_count() == 0);
        if (!list.lines.empty()) {
            if constexpr (F::width == 32)
                CHECK(again.list4().lines == list.lines);
            else
                CHECK(again.list6().lines == list.lines);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::fuzz;
    ListReader reader;
    const QStringList lines = text_of(bytes_of(data, size)).split(u'\n');
    for (const QString& line : lines)
        reader.add_line(line);
    CHECK(reader.bad_line_count() <= lines.size());
    for (const auto& bad : reader.bad_lines())
        CHECK(!bad.reason.isEmpty() && bad.line >= 1 && bad.line <= lines.size());
    check_list(reader.list4());
    check_list(reader.list6());
    return 0;
}
