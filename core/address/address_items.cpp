#include "core/address/address_items.h"

#include "core/address/item_scanner.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc::address {

notation::Parsed<ItemLine> read_item_line(QStringView line, std::vector<AddressRange>& out)
{
    const std::size_t start = out.size();
    ItemScanner scanner(line);
    ItemLine result;
    Item item;
    while (scanner.next(item)) {
        if (item.kind == Item::Kind::bad) {
            out.resize(start);
            return notation::refused(std::move(item.reason));
        }
        if (item.has_host_bits()) {
            result.notes.append(u"%1 含主机位，按 %2/%3 计"_s.arg(
                scanner.written(item).toString(), dotted(item.range.first)).arg(item.prefix_length));
        }
        out.push_back(item.range);
        ++result.items;
    }
    return result;
}

void ItemReader::add_line(QStringView line)
{
    ++lines_;
    line_ranges_.clear();
    notation::Parsed<ItemLine> result = read_item_line(line, line_ranges_);
    if (!result) {
        ++bad_line_count_;
        if (bad_lines_.size() < listed_limit)
            bad_lines_.push_back({lines_, line.toString(), result.reason()});
        return;
    }
    items_ += result->items;
    for (const AddressRange& range : line_ranges_)
        builder_.add(range);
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

} // namespace netcalc::address
