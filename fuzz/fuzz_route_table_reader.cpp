// TableReader takes any text: every bad line has a reason and a number of
// the input, every route a network without host bits, its next hops
// sorted without repeats, each family sorted with one route a prefix.

#include "core/route_table/table_reader.h"
#include "fuzz/fuzz_input.h"

namespace {

template <class F>
void check_routes(const std::vector<netcalc::route_table::Route<F>>& routes, qint64 lines)
{
    for (std::size_t i = 0; i < routes.size(); ++i) {
        const auto& route = routes[i];
        CHECK(route.prefix.prefix_length >= 0 && route.prefix.prefix_length <= F::width);
        CHECK((route.prefix.network & ~netcalc::address::netmask_of<F>(route.prefix.prefix_length)) == 0);
        CHECK(route.line >= 1 && route.line <= lines);
        for (qsizetype h = 0; h < route.next_hops.size(); ++h) {
            CHECK(!route.next_hops[h].isEmpty());
            if (h > 0)
                CHECK(route.next_hops[h - 1] < route.next_hops[h]);
        }
        if (i > 0) {
            const auto& previous = routes[i - 1].prefix;
            CHECK(previous.network < route.prefix.network
                || (previous.network == route.prefix.network && previous.prefix_length < route.prefix.prefix_length));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::fuzz;
    const QString text = text_of(bytes_of(data, size));
    netcalc::route_table::TableReader reader;
    qint64 lines = 0;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        reader.add_line(line);
        ++lines;
    }
    const netcalc::route_table::Table table = reader.finish();
    for (std::size_t i = 0; i < table.bad_lines.size(); ++i) {
        const auto& bad = table.bad_lines[i];
        CHECK(!bad.reason.isEmpty() && bad.line >= 1 && bad.line <= lines);
        if (i > 0)
            CHECK(table.bad_lines[i - 1].line <= bad.line);
    }
    CHECK(table.v4.empty() || table.has_v4);
    CHECK(table.v6.empty() || table.has_v6);
    check_routes(table.v4, lines);
    check_routes(table.v6, lines);
    return 0;
}
