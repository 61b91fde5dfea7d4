#include "core/sets/set_list.h"

#include "core/notation/line_note.h"

namespace netcalc::sets {

void SetListReader::add_line(QStringView line)
{
    const qint64 number = ++list_.lines;
    line_ranges_.clear();
    line_ranges6_.clear();
    const notation::Parsed<address::ItemLine> result = address::read_item_line(line, line_ranges_, line_ranges6_);
    if (!result) {
        ++list_.bad_line_count;
        if (list_.bad_lines.size() < SetList::listed_limit)
            list_.bad_lines.push_back({number, line.toString(), result.reason()});
        return;
    }
    for (const address::AddressRange& range : line_ranges_)
        list_.v4.push_back({range, number});
    for (const address::Range<address::V6>& range : line_ranges6_)
        list_.v6.push_back({range, number});
}

void SetListReader::feed(QStringView text)
{
    notation::feed_lines(pending_, text, [this](QStringView line) { add_line(line); });
}

void SetListReader::finish()
{
    notation::finish_lines(pending_, [this](QStringView line) { add_line(line); });
}

SetList SetListReader::take()
{
    SetList list = std::move(list_);
    list_ = SetList{};
    return list;
}

SetList read_set_list(QStringView text)
{
    SetListReader reader;
    reader.feed(text);
    reader.finish();
    return reader.take();
}

} // namespace netcalc::sets
