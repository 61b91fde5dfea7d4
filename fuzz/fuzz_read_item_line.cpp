// read_item_line on any text: a bad line adds nothing and says why; a good
// line adds well-formed ranges, at least one per item, and reads the same
// with the ranges written back as items.

#include "core/address/address_items.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::fuzz;
    const QString text = text_of(bytes_of(data, size));
    std::vector<netcalc::address::AddressRange> ranges{{7, 9}};
    const auto line = netcalc::address::read_item_line(text, ranges);
    if (!line) {
        CHECK_WITH(ranges.size() == 1 && !line.reason().isEmpty(), describe(text));
        return 0;
    }
    CHECK_EQ(static_cast<long long>(ranges.size()), static_cast<long long>(line->items) + 1);
    QStringList written;
    for (std::size_t i = 1; i < ranges.size(); ++i) {
        CHECK_WITH(ranges[i].first <= ranges[i].last, describe(text));
        written.append(netcalc::address::range_text(ranges[i]));
    }
    std::vector<netcalc::address::AddressRange> again;
    const auto reread = netcalc::address::read_item_line(written.join(u','), again);
    CHECK_WITH(reread && reread->notes.isEmpty(), describe(written.join(u',')));
    CHECK_WITH(std::equal(again.begin(), again.end(), ranges.begin() + 1, ranges.end()), describe(text));
    return 0;
}
