#pragma once

#include "core/address/address_range.h"

#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <optional>

namespace netcalc::ipv6 {
struct AddressInput;
}

namespace netcalc::address {

// The grammar of the items people write for addresses, one or more on a
// line, the same for every list that reads them (route summarisation, the
// ACL generator's items, the VLSM planner's pool):
//
//   10.1.1.1                  one host          host 10.1.1.1
//   10.1.0.0/16               a CIDR block      10.1.0.0/255.255.0.0
//   10.1.0.0 255.255.0.0      a block by its netmask
//   10.1.0.0 0.0.255.255      a block by its wildcard (as OSPF network lines
//                             and access lists write it)
//   10.1.1.10-10.1.1.200      a range           10.1.1.10 - 10.1.1.200
//   10.1.1.10-200             a range within the last octet
//   any                       every IPv4 address
//   2001:db8::1               an IPv6 host      host 2001:db8::1
//   2001:db8::/32             an IPv6 block     ::/0 (every IPv6 address)
//   2001:db8::1-2001:db8::ff  an IPv6 range
//
// Items are separated by blanks, commas or semicolons (ASCII or full
// width, and "、"); "#" starts a comment to the end of the line. A netmask
// or wildcard belongs to the address before it only after blanks; after a
// comma it is an item of its own. After an address, a dotted quad whose
// first octet is 0 is a wildcard, bad when its bits are not contiguous; any
// other that is no netmask is a host of its own, except in a list of
// blocks, where it is a mask and bad. A netmask 0.0.0.0 makes a block only
// after 0.0.0.0 (the whole space). Full-width digits,
// the Chinese full stops and the full-width solidus read as ASCII. An item
// with a colon is IPv6, read by the one IPv6 reader (core/ipv6/address6.h,
// which folds its own full-width forms); IPv6 has no netmask or wildcard
// forms, no zone in a list and no short range end.

// Why an item could not be read.
enum class ItemFault {
    none,
    unreadable,               // no address at all: "abc"
    not_an_address,           // "10.1.1" before a slash or after host
    host_without_address,     // "host" last
    prefix_length,            // "/33", "/", "/x"
    mask_not_contiguous,      // "10.0.0.0 255.0.255.0", "10.0.0.0/255.0.255.0"
    wildcard_not_contiguous,  // "10.0.0.0 0.255.0.255"
    range_without_start,      // "- 10.0.0.1"
    range_without_end,        // "10.0.0.1 -"
    range_end_unreadable,     // "10.0.0.1-x"
    range_end_below_start,    // "10.0.0.9-10.0.0.1"
    ipv6_unreadable,          // "2001:db8::g", "2001:db8::/129"
    ipv6_zone,                // "fe80::1%eth0"
    families_mixed,           // "10.0.0.1-2001:db8::1"
};

// One item as read.
struct Item {
    enum class Kind { host, block, range, any, bad };
    Kind kind = Kind::bad;
    int family = 4;                // 4 or 6: which of the two ranges below it fills
    AddressRange range;            // the IPv4 addresses it stands for (not for bad)
    Range<V6> range6;              // the IPv6 addresses it stands for
    int prefix_length = 32;        // a block's (up to 128 for IPv6)
    Address written_address = 0;   // a block's address as written, host bits and all
    Uint128 written_address6 = 0;  // the same for an IPv6 block
    ItemFault fault = ItemFault::none;
    Address mask = 0;              // the mask or wildcard of a contiguity fault
    QString reason;                // a bad item's reason, in the item lists' words
    qsizetype at = 0;              // where the item is written in the line
    qsizetype length = 0;

    CidrBlock block() const { return {range.first, prefix_length}; }
    Block<V6> block6() const { return {range6.first, prefix_length}; }
    // A block written with host bits set stands for its network.
    bool has_host_bits() const
    {
        return kind == Kind::block && (family == 4 ? written_address != range.first : written_address6 != range6.first);
    }
};

// The plain form most IPv6 items take, read without copies: ASCII hex
// groups of one to four digits, eight of them or fewer with one "::"
// standing for at least one zero group, and an optional "/LENGTH" of 0 to
// 128 without leading zeros (the length 128 when none is given). No value
// for anything else (a dotted tail, a zone, full-width forms, every
// fault), which the one IPv6 reader then reads with its reasons; what this
// takes, that reader takes the same way.
std::optional<ipv6::AddressInput> read_plain_ipv6(QStringView text);

// Reads a line's items one at a time, left to right.
class ItemScanner
{
public:
    // What the list holds: any items, or blocks only (the VLSM pool).
    enum class List { items, blocks };

    explicit ItemScanner(QStringView line, List list = List::items);

    // The next item into `item`; false after the last. A bad item's reading
    // goes on after it.
    bool next(Item& item);

    // The item as written in the line.
    QStringView written(const Item& item) const { return line_.sliced(item.at, item.length); }

private:
    struct Token {
        qsizetype at = 0;        // where it starts in the line
        qsizetype length = 0;
        bool after_hard = false; // a comma or semicolon came before it
    };

    void tokenise();
    QStringView folded(const Token& t) const { return QStringView(folded_.constData() + t.at, t.length); }
    QString written(qsizetype from, qsizetype to) const;
    bool continues(qsizetype i) const { return i < tokens_.size() && !tokens_[i].after_hard; }
    qsizetype read_item(qsizetype i, Item& item);
    qsizetype read_cidr(qsizetype i, qsizetype slash, Item& item);
    qsizetype read_range(qsizetype i, Address first, Item& item);
    qsizetype read_after_address(qsizetype i, Address address, Item& item);
    qsizetype read_ipv6(qsizetype i, Item& item);
    qsizetype read_ipv6_host(qsizetype i, Item& item);
    // The IPv6 address of token i; none, with `item` made bad, when it is
    // unreadable or names a zone.
    std::optional<ipv6::AddressInput> read_ipv6_address(qsizetype i, Item& item);
    void make_block(Item& item, Address address, int length);
    void make_bad(Item& item, ItemFault fault, QString reason);

    QStringView line_;
    List list_;
    QVarLengthArray<char16_t, 128> folded_;
    QVarLengthArray<Token, 16> tokens_;
    qsizetype next_ = 0;
};

} // namespace netcalc::address
