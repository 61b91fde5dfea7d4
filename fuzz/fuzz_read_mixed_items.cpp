// read_item_line of both families on any text: a bad line adds nothing and
// says why; a good line adds well-formed ranges to each family's list, one
// per item, and reads the same with its ranges written back as items; the
// list of IPv4 only takes exactly the lines that hold no IPv6 item, with the
// same ranges.

#include "core/address/address_items.h"
#include "core/ipv6/address6.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::fuzz;
    using netcalc::address::AddressRange;
    using Range6 = netcalc::address::Range<netcalc::address::V6>;
    const QString text = text_of(bytes_of(data, size));
    std::vector<AddressRange> ranges{{7, 9}};
    std::vector<Range6> ranges6{{7, 9}};
    const auto line = netcalc::address::read_item_line(text, ranges, ranges6);
    std::vector<AddressRange> only4;
    const auto line4 = netcalc::address::read_item_line(text, only4);
    if (!line) {
        CHECK_WITH(ranges.size() == 1 && ranges6.size() == 1 && !line.reason().isEmpty(), describe(text));
        CHECK_WITH(!line4 && only4.empty(), describe(text));
        return 0;
    }
    CHECK_EQ(static_cast<long long>(ranges.size() + ranges6.size()), static_cast<long long>(line->items) + 2);
    CHECK_WITH(bool(line4) == (ranges6.size() == 1), describe(text));
    if (line4)
        CHECK_WITH(std::equal(only4.begin(), only4.end(), ranges.begin() + 1, ranges.end()), describe(text));
    QStringList written;
    for (std::size_t i = 1; i < ranges.size(); ++i) {
        CHECK_WITH(ranges[i].first <= ranges[i].last, describe(text));
        written.append(netcalc::address::range_text(ranges[i]));
    }
    for (std::size_t i = 1; i < ranges6.size(); ++i) {
        CHECK_WITH(ranges6[i].first <= ranges6[i].last, describe(text));
        written.append(netcalc::ipv6::canonical_text(ranges6[i].first) + u'-'
            + netcalc::ipv6::canonical_text(ranges6[i].last));
    }
    std::vector<AddressRange> again;
    std::vector<Range6> again6;
    const auto reread = netcalc::address::read_item_line(written.join(u','), again, again6);
    CHECK_WITH(reread && reread->notes.isEmpty(), describe(written.join(u',')));
    CHECK_WITH(std::equal(again.begin(), again.end(), ranges.begin() + 1, ranges.end()), describe(text));
    CHECK_WITH(std::equal(again6.begin(), again6.end(), ranges6.begin() + 1, ranges6.end()), describe(text));
    return 0;
}
