#pragma once

#include "core/address/address_items.h"

#include <QString>
#include <QStringView>
#include <vector>

namespace netcalc::sets {

// One item of a list as read: the addresses it stands for and the number
// of its line (from 1).
template <class F>
struct LineRange
{
    address::Range<F> range;
    qint64 line = 0;
};

// A list of address items of both families, as read for set operations:
// each family's items with their lines, and the lines that could not be
// read. A family is present when at least one of its items was read.
struct SetList
{
    std::vector<LineRange<address::V4>> v4;
    std::vector<LineRange<address::V6>> v6;
    qint64 lines = 0;
    qint64 bad_line_count = 0;
    std::vector<address::BadLine> bad_lines; // at most listed_limit, in line order
    bool has_v4() const { return !v4.empty(); }
    bool has_v6() const { return !v6.empty(); }

    static constexpr std::size_t listed_limit = address::ItemReader::listed_limit;
};

// Reads a stream of text a piece at a time (pieces may cut lines anywhere)
// in the grammar of core/address/item_scanner.h, both families.
class SetListReader
{
public:
    // Reads `text`; its last line is held until the next piece or finish().
    void feed(QStringView text);
    // Reads a whole line (no line feed in it).
    void add_line(QStringView line);
    // Reads what feed() held back.
    void finish();
    // The list read so far; the reader starts empty again.
    SetList take();

private:
    QString pending_;
    std::vector<address::AddressRange> line_ranges_;
    std::vector<address::Range<address::V6>> line_ranges6_;
    SetList list_;
};

// The whole text as one list.
SetList read_set_list(QStringView text);

} // namespace netcalc::sets
