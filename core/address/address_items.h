#pragma once

#include "core/address/address_set.h"
#include "core/notation/line_note.h"
#include "core/notation/parsed.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace netcalc::address {

// Lists of address items read line by line, in the grammar of
// item_scanner.h, into sets of addresses. A block written with host bits
// set stands for its network, with a note saying so.

// What one good line gave.
struct ItemLine
{
    int items = 0;          // items read; 0 for a blank or comment line
    QStringList notes;      // what was read differently from how it was written
};

// Reads one line of a list that takes IPv4 only, appending its ranges to
// `out`. A bad line appends nothing: its reason names the first part that
// could not be read (an IPv6 item among them).
notation::Parsed<ItemLine> read_item_line(QStringView line, std::vector<AddressRange>& out);

// Reads one line of a list that takes both families, appending each
// family's ranges to its own list. A bad line appends nothing.
notation::Parsed<ItemLine> read_item_line(QStringView line, std::vector<AddressRange>& out,
    std::vector<Range<V6>>& out6);

// A bad line: its number (from 1), its text and why it was not used.
struct BadLine
{
    qint64 line = 0;
    QString text;
    QString reason;
};

// A note on a good line (a block written with host bits set): LineNote,
// shared with the other readers of the user's lines.

// Reads a stream of text a piece at a time (pieces may cut lines anywhere)
// and builds the set of its good lines. Memory grows with the set and the
// listed lines only: at most `listed_limit` bad lines and notes are kept
// with their texts, the rest only counted.
class ItemReader
{
public:
    static constexpr std::size_t listed_limit = 10000;

    // Which families the list takes: IPv4 only (an IPv6 item is a bad
    // line) or both, each into its own set.
    enum class Families { ipv4_only, both };
    explicit ItemReader(Families families = Families::ipv4_only) : families_(families) {}

    // Reads `text`; its last line is held until the next piece or finish().
    void feed(QStringView text);
    // Reads a whole line (no line feed in it).
    void add_line(QStringView line);
    // Reads what feed() held back.
    void finish();

    qint64 lines() const { return lines_; }
    qint64 items() const { return items_; }
    // The IPv6 items among them.
    qint64 items6() const { return items6_; }
    qint64 bad_line_count() const { return bad_line_count_; }
    const std::vector<BadLine>& bad_lines() const { return bad_lines_; }
    qint64 note_count() const { return note_count_; }
    const std::vector<notation::LineNote>& notes() const { return notes_; }

    // The set of every good IPv4 item so far; the reader starts its IPv4
    // set empty again.
    AddressSet take_set();
    // The same for IPv6 (always empty for a list of IPv4 only).
    AddressSet6 take_set6();

private:
    QString pending_;
    Families families_;
    std::vector<AddressRange> line_ranges_;
    std::vector<Range<V6>> line_ranges6_;
    AddressSetBuilder builder_;
    SetBuilder<V6> builder6_;
    qint64 lines_ = 0;
    qint64 items_ = 0;
    qint64 items6_ = 0;
    qint64 bad_line_count_ = 0;
    qint64 note_count_ = 0;
    std::vector<BadLine> bad_lines_;
    std::vector<notation::LineNote> notes_;
};

} // namespace netcalc::address
