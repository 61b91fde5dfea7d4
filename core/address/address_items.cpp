#include "core/address/address_items.h"

#include "core/address/item_scanner.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc::address {
namespace {

// A Windows line end's carriage return is not part of the line's text.
QStringView without_carriage_return(QStringView line)
{
    return line.endsWith(u'\r') ? line.chopped(1) : line;
}

} // namespace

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
    while (!text.isEmpty()) {
        const qsizetype end = text.indexOf(u'\n');
        if (end < 0) {
            pending_.append(text);
            return;
        }
        if (pending_.isEmpty()) {
            add_line(without_carriage_return(text.left(end)));
        } else {
            pending_.append(text.left(end));
            add_line(without_carriage_return(pending_));
            pending_.clear();
        }
        text = text.mid(end + 1);
    }
}

void ItemReader::finish()
{
    if (!pending_.isEmpty())
        add_line(pending_);
    pending_.clear();
}

AddressSet ItemReader::take_set()
{
    return builder_.build();
}

} // namespace netcalc::address
