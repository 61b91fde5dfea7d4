#pragma once

#include "core/ipv6/address6.h"

#include <QStringList>

namespace netcalc::ipv6 {

// The address's PTR name: its 32 nibbles, last first, then "ip6.arpa"
// (no final dot). A zone never enters it.
QString ptr_name(Uint128 address);

// The ip6.arpa zones that delegate exactly `block`: one on a nibble
// boundary (a length that is a multiple of 4), otherwise the
// 2^(4 - length mod 4) zones at the next boundary, in address order.
// "ip6.arpa" itself for ::/0.
QStringList reverse_zones(const Block6& block);

// True when the block's length is a multiple of 4, so one zone delegates it.
bool on_nibble_boundary(int length);

} // namespace netcalc::ipv6
