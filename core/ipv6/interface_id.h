#pragma once

#include "core/ipv6/address6.h"

#include <QStringList>

namespace netcalc::ipv6 {

// A 48-bit Ethernet (MAC) address, the first octet most significant.
using Mac = quint64;

// Reads a MAC address in one of the notations devices print:
// "00:1A:2B:3C:4D:5E", "00-1A-2B-3C-4D-5E" (six pairs of hex digits), Cisco's
// "001a.2b3c.4d5e" and Huawei's and H3C's "001a-2b3c-4d5e" (three groups of
// four), either case, full-width forms folded.
notation::Parsed<Mac> read_mac(QStringView text);

// "00:1a:2b:3c:4d:5e".
QString mac_text(Mac mac);

// The modified EUI-64 interface identifier of a MAC, as one works it out
// by hand: the MAC split in halves, ff:fe inserted between them, the
// universal/local bit (0x02 of the first octet) inverted.
struct Eui64Steps {
    QString halves;        // "00:1a:2b | 3c:4d:5e"
    QString inserted;      // "00:1a:2b:ff:fe:3c:4d:5e"
    QString inverted;      // "02:1a:2b:ff:fe:3c:4d:5e"
    bool universal = true; // the MAC's own bit says universally administered (0)
    quint64 interface_id = 0;
};
Eui64Steps eui64_steps(Mac mac);

// The 64 bits of an interface identifier as four groups of four hex
// digits: "021a:2bff:fe3c:4d5e".
QString interface_id_text(quint64 interface_id);

// The address of an interface identifier in a /64 (its last 64 bits ignored).
Uint128 address_in_64(Uint128 prefix, quint64 interface_id);

// fe80::/64 with the interface identifier.
Uint128 link_local_address(quint64 interface_id);

// The solicited-node multicast group of an address: ff02::1:ff00:0/104
// with the address's last 24 bits.
Uint128 solicited_node(Uint128 address);

// The Ethernet address a multicast group is sent to: 33:33 and the
// group's last 32 bits.
Mac multicast_mac(Uint128 group);

} // namespace netcalc::ipv6
