#pragma once

#include "core/ipv6/address6.h"

#include <QStringView>
#include <optional>
#include <span>

namespace netcalc::ipv6 {

// One block of the IANA registries an address's type comes from.
struct AddressType {
    Block6 block;
    QStringView block_text;  // "2001:db8::/32"
    QStringView name;        // Chinese: "文档"
    QStringView rfc;         // "RFC 3849"; several joined by "、"
    // The special-purpose registry's "Globally Reachable" column; for the
    // address space registry's blocks, true for global unicast and none
    // (not applicable) elsewhere.
    std::optional<bool> globally_reachable;
};

// The most specific block holding `address`: a special-purpose block when
// one holds it, otherwise its block of the address space.
const AddressType& address_type(Uint128 address);

// Every block, special-purpose ones first, each list in address order.
std::span<const AddressType> address_types();

// What the scope and flags of a multicast address (ff00::/8) say.
struct MulticastFacts {
    int scope = 0;           // the scope field, 0 to 15
    QStringView scope_name;  // "链路本地"
    bool transient = false;  // T: not permanently assigned by IANA
    bool prefix_based = false; // P: built from a unicast prefix
    bool embedded_rp = false;  // R: the rendezvous point's address is embedded
};
std::optional<MulticastFacts> multicast_facts(Uint128 address);

// The type's name as shown: the block's name, and for a multicast address
// its scope and flags: "组播（范围：链路本地，永久分配）".
QString type_name(Uint128 address);

} // namespace netcalc::ipv6
