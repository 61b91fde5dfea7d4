#pragma once

#include "core/ipv6/address6.h"

class QRandomGenerator;

namespace netcalc::ipv6 {

// A unique local /48 (RFC 4193): fd00::/8 followed by a 40-bit global ID.
Block6 unique_local_prefix(quint64 global_id);

// A 40-bit global ID drawn from `random` (the system's random source by
// default, as RFC 4193 §3.2.2 asks for an unpredictable one).
quint64 random_global_id(QRandomGenerator* random = nullptr);

// The global ID as ten hex digits: "3a2b1c4d5e".
QString global_id_text(quint64 global_id);

} // namespace netcalc::ipv6
