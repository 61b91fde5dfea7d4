#pragma once

#include "core/ipv6/address6.h"
#include "core/ipv6/embedded_ipv4.h"

#include <QStringList>
#include <optional>

namespace netcalc::ipv6 {

// Everything the IPv6 calculator shows for one address and prefix length,
// as the texts it shows them in.
struct AddressFacts {
    AddressInput input;
    QString address;                  // RFC 5952, host bits kept
    QString expanded;                 // eight groups of four digits
    QString bits;                     // eight groups of sixteen bits
    QString decimal;                  // the 128-bit value
    Block6 network;
    QString network_address;          // RFC 5952
    QString last_address;
    QString address_count;            // 2^(128 - length), exactly
    int address_count_log2 = 0;
    std::optional<QString> count_64;  // the /64s in the block; none above /64
    QString ptr;                      // without the final dot
    QStringList reverse_zones;        // without the final dots
    bool nibble_boundary = true;      // false: several zones delegate the block
    QString type;                     // Chinese, with a multicast address's scope and flags
    QString type_block;               // "2001:db8::/32"
    QString type_rfc;                 // "RFC 3849"
    std::optional<bool> globally_reachable;
    std::optional<EmbeddedIpv4> embedded_ipv4;
};

AddressFacts address_facts(const AddressInput& input);

// A globally_reachable value as it is shown: "是", "否", or "不适用" where
// the registry gives none for the block.
QString reachable_text(std::optional<bool> globally_reachable);

} // namespace netcalc::ipv6
