#include "core/address/address_items.h"

#include "core/address/item_scanner.h"
#include "core/ipv6/address6.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc::address {

namespace {

// The one reading of both: `out6` null for a list of IPv4 only.
notation::Parsed<ItemLine> read_items(QStringView line, std::vector<AddressRange>& out, std::vector<Range<V6>>* out6)
{
    const std::size_t start = out.size();
    const std::size_t start6 = out6 ? out6->size() : 0;
    const auto refuse = [&](QString reason) {
        out.resize(start);
        if (out6)
            out6->resize(start6);
        return notation::refused(std::move(reason));
    };
    ItemScanner scanner(line);
    ItemLine result;
    Item item;
    while (scanner.next(item)) {
        if (item.kind == Item::Kind::bad)
            return refuse(std::move(item.reason));
        if (item.family == 6 && !out6)
            return refuse(u"此列表只取 IPv4 地址：%1"_s.arg(scanner.written(item).toString()));
        if (item.has_host_bits()) {
            const QString network = item.family == 4 ? cidr_text(item.block()) : ipv6::block_text(item.block6());
            result.notes.append(u"%1 含主机位，按 %2 计"_s.arg(scanner.written(item).toString(), network));
        }
        if (item.family == 4)
            out.push_back(item.range);
        else
            out6->push_back(item.range6);
        ++result.items;
    }
    return result;
}

} // namespace

notation::Parsed<ItemLine> read_item_line(QStringView line, std::vector<AddressRange>& out)
{
    return read_items(line, out, nullptr);
}

notation::Parsed<ItemLine> read_item_line(QStringView line, std::vector<AddressRange>& out,
    std::vector<Range<V6>>& out6)
{
    return read_items(line, out, &out6);
}

void ItemReader::add_line(QStringView line)
{
    ++lines_;
    // A line of one plain IPv6 block without host bits (most of a long
    // IPv6 list) is that block: no notes, nothing else to read.
    if (families_ == Families::both) {
        if (const auto plain = read_plain_ipv6(line)) {
            const Uint128 first = ipv6::network_of(plain->address, plain->length);
            if (first == plain->address) {
                ++items_;
                ++items6_;
                builder6_.add({first, ipv6::last_of(plain->address, plain->length)});
                return;
            }
        }
    }
    line_ranges_.clear();
    line_ranges6_.clear();
    notation::Parsed<ItemLine> result = families_ == Families::both ? read_item_line(line, line_ranges_, line_ranges6_)
                                                                    : read_item_line(line, line_ranges_);
    if (!result) {
        ++bad_line_count_;
        if (bad_lines_.size() < listed_limit)
            bad_lines_.push_back({lines_, line.toString(), result.reason()});
        return;
    }
    items_ += result->items;
    items6_ += qint64(line_ranges6_.size()); // one range per item
    for (const AddressRange& range : line_ranges_)
        builder_.add(range);
    for (const Range<V6>& range : line_ranges6_)
        builder6_.add(range);
    for (QString& note : result->notes) {
        ++note_count_;
        if (notes_.size() < listed_limit)
            notes_.push_back({lines_, std::move(note)});
    }
}

void ItemReader::feed(QStringView text)
{
    notation::feed_lines(pending_, text, [this](QStringView line) { add_line(line); });
}

void ItemReader::finish()
{
    notation::finish_lines(pending_, [this](QStringView line) { add_line(line); });
}

AddressSet ItemReader::take_set()
{
    return builder_.build();
}

AddressSet6 ItemReader::take_set6()
{
    return builder6_.build();
}

} // namespace netcalc::address
