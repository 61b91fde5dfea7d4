#pragma once

// IPv6 addresses for the IPv6 calculator and the `ipv6` subcommand.
//
// The API a window or a subcommand uses, all in netcalc::ipv6, Qt Core only:
//   address6.h        read_address6: the strict reader of "ADDRESS[%ZONE][/LENGTH]"
//                     (full-width forms folded), giving an AddressInput or one
//                     Chinese reason; canonical_text (RFC 5952), full_text,
//                     bits_text, network_of, last_of, count texts, Block6 and
//                     block_text.
//   reverse_dns.h     ptr_name, reverse_zones (any length).
//   address_types.h   address_type: the most specific registry block for an
//                     address (name, block, RFC, globally reachable), and
//                     multicast_facts for ff00::/8.
//   embedded_ipv4.h   embedded_ipv4 (mapped, 6to4, NAT64, ISATAP, Teredo);
//                     nat64_address / nat64_ipv4 for network-specific prefixes.
//   interface_id.h    read_mac, eui64_steps (modified EUI-64 step by step),
//                     solicited_node, multicast_mac.
//   subnet_split.h    SubnetSplit: the count of /NEW in a prefix, subnet K,
//                     a page of subnets, without enumerating the rest.
//   unique_local.h    unique_local_prefix: an RFC 4193 /48 from a random source.
//   address_facts.h   address_facts: everything above for one AddressInput, the
//                     way the window and `ipv6 ADDRESS` show it.
// Every reader gives notation::Parsed<T>: the value, or the reason (one
// Chinese line that quotes the input).

#include "core/address/family.h"
#include "core/address/uint128.h"
#include "core/notation/parsed.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <string>

namespace netcalc::ipv6 {

using address::Uint128;

// A prefix: the network address (no bits set past `prefix_length`) and
// its length, 0 to 128.
using Block6 = address::Block<address::V6>;

// The block of `length` bits that holds `address`.
Block6 block_of(Uint128 address, int length);

// True when `block` holds `address`.
bool contains(const Block6& block, Uint128 address);

// What the user wrote: the address as written (host bits kept), its zone
// (the text after "%", empty when none) and the prefix length.
struct AddressInput {
    Uint128 address = 0;
    QString zone;
    int length = 64;
    bool length_given = false; // false: `length` is the default the caller gave
};

// The character an IPv6 address's reader takes `c` for: full-width ASCII
// (digits, letters, "：", "／", "％") and the Chinese full stops as their
// ASCII forms (see core/notation/address_characters.h), anything else as it is.
QChar folded_ipv6_char(QChar c);

// The value of an ASCII hex digit in either case, -1 for anything else.
int hex_digit_value(QChar c);

// `text` folded character by character; the length never changes.
QString folded_ipv6_text(QStringView text);

// Reads "ADDRESS[%ZONE][/LENGTH]" as RFC 4291 writes addresses: eight
// groups of one to four hex digits in either case, one "::" for a run of
// zero groups, a dotted IPv4 address as the last 32 bits, a zone of
// printable characters, a length 0 to 128 (`default_length` when absent).
// The text is folded first. Anything else gives the reason.
notation::Parsed<AddressInput> read_address6(QStringView text, int default_length = 64);

// The address alone (no zone, no length), for operands that take nothing else.
notation::Parsed<Uint128> read_plain_address6(QStringView text);

// RFC 5952 text: lower case, no leading zeros, the longest run of two or
// more zero groups as "::" (the first of equal runs), and the last 32 bits
// dotted for an IPv4-mapped address (::ffff:0:0/96).
QString canonical_text(Uint128 address);

// The same, the mapped address's tail in hex when `dotted_mapped` is false
// ("::ffff:0:0" for the block's network).
QString canonical_text(Uint128 address, bool dotted_mapped);

// Eight groups of four lower-case hex digits: "2001:0db8:0000:…".
QString full_text(Uint128 address);

// The 128 bits as eight groups of sixteen, separated by blanks.
QString bits_text(Uint128 address);

// "2001:db8::/32"; "::ffff:0:0/96", an IPv4-mapped block of 96 bits or
// fewer in hex.
QString block_text(const Block6& block);

// The same text appended to `out` as ASCII bytes, for fast bulk output;
// `block`'s length is 0 to 128.
void append_block_text(std::string& out, const Block6& block);

// The first and the last address of the block of `length` bits holding
// `address`.
Uint128 network_of(Uint128 address, int length);
Uint128 last_of(Uint128 address, int length);

// Addresses in a block of `length` bits: 2^(128 - length), exactly.
QString address_count_text(int length);

// The number of /64s in a block of `length` bits, 64 or less.
QString count_of_64s_text(int length);

// A dotted IPv4 address as IPv6 texts write one (an address's last 32
// bits, an address to embed): address::read_dotted's four parts of 0 to
// 255, none with a leading zero. Callers fold first.
std::optional<quint32> read_strict_dotted(QStringView text);

} // namespace netcalc::ipv6
