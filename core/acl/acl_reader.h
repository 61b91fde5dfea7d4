#pragma once

#include "core/acl/acl_line.h"
#include "core/acl/acl_minimiser6.h"
#include "core/address/address_items.h"
#include "core/notation/parsed.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace netcalc::acl {

// Reads what people paste as the addresses an access list should permit,
// line by line, in order:
//
//   access-list 10 permit 10.1.1.0 0.0.0.255     Cisco numbered standard
//   ip access-list standard NAME  /  permit host 10.1.1.1  /  10 deny any
//   acl number 2000  /  rule 5 permit source 10.1.1.0 0.0.0.255   Huawei, H3C
//   10.1.1.0 0.0.2.255                           an address and any wildcard
//   10.1.0.0/16, 10.1.1.1-10.1.1.9, ...          the address items, permitted
//   2001:db8::/48, 2001:db8::1-2001:db8::9, ...  IPv6 items too, kept apart
//   ipv6 access-list NAME  /  sequence 10 permit ipv6 2001:db8::/32 any
//   permit ipv6 host 2001:db8::1 any  /  permit icmp any any nd-na
//   acl ipv6 number 2000  /  rule 5 permit source 2001:db8:: 32
//
// Each family is read on its own, first match deciding within it. A Cisco
// IPv6 list is read as a source filter (destination `any`); its
// neighbour-discovery permits (`icmp any any nd-na`, `nd-ns`) match no
// address of the list and are skipped. IPv6 lines take prefixes only.
//
// Headers (`ip access-list standard`, `acl number`, `acl basic`), remarks,
// descriptions, `!` lines and `quit` lines are read and skipped. The lines
// take effect in their order: an address gets the action of the first line
// that matches it, and none means deny. An address followed by a contiguous
// netmask is the items' block (10.1.0.0 255.255.0.0), anything else after
// an address is a wildcard (10.1.0.0 0.0.255.255, 10.1.1.1 0.0.0.0). An
// extended list, a condition such as `time-range`, and anything unreadable
// make a bad line, listed with its number and reason and not used.
class AclReader {
public:
    static constexpr std::size_t listed_limit = address::ItemReader::listed_limit;

    void add_line(QStringView line);
    // Reads `text`, cutting it into lines; the last is held until finish().
    void feed(QStringView text);
    void finish();

    qint64 lines() const { return lines_; }
    qint64 bad_line_count() const { return bad_line_count_; }
    const std::vector<address::BadLine>& bad_lines() const { return bad_lines_; }
    const std::vector<notation::LineNote>& notes() const { return notes_; }
    // The access-list lines read so far, items as permit lines of their blocks.
    const AclLines& acl_lines() const { return acl_lines_; }

    // The addresses the lines permit, or the reason when that set is too
    // fragmented to hold.
    notation::Parsed<address::AddressSet> permitted() const;
    // The IPv6 addresses the IPv6 lines permit, first match deciding, each
    // family on its own: items, Cisco `permit ipv6 P/L any` lines and
    // Huawei and H3C IPv6 rules. Without an IPv6 deny line, their union.
    address::AddressSet6 permitted6() const;
    // The IPv6 lines read so far in their order, items as permit lines of
    // their blocks; the permits before the first IPv6 deny come as their
    // union's blocks (their order changes nothing).
    PrefixLines6 prefix_lines6() const;

private:
    // Adds the access-list lines a line gives: how many (0 for a header, a
    // remark or a comment), or the reason the line is bad.
    notation::Parsed<int> read(QStringView line);
    // Adds the ranges' blocks as permit lines; how many.
    int add_item_ranges(const std::vector<address::AddressRange>& ranges);
    void add_acl_line(Action action, Cube cube);
    // Adds an IPv6 line, and `note` (empty for none) to the notes.
    void add_prefix_line6(Action action, const address::Block<address::V6>& block, const QString& note);
    // Adds an IPv6 item's range as permit lines.
    void add_range6(const address::Range<address::V6>& range);

    QString pending_;
    std::vector<address::AddressRange> item_ranges_;
    std::vector<address::Range<address::V6>> item_ranges6_;
    // The IPv6 permits until the first IPv6 deny; from it on, every IPv6
    // line in order.
    address::SetBuilder<address::V6> builder6_;
    bool deny6_seen_ = false;
    PrefixLines6 lines6_;
    // Whether the last `acl` header was an IPv6 list's.
    bool ipv6_rules_ = false;
    AclLines acl_lines_;
    bool only_permitted_blocks_ = true;
    qint64 lines_ = 0;
    qint64 bad_line_count_ = 0;
    std::vector<address::BadLine> bad_lines_;
    std::vector<notation::LineNote> notes_;
};

} // namespace netcalc::acl
