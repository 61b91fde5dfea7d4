#pragma once

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace netcalc::subnet {

// The host octet box that holds the mask's last one bit, and that bit's
// value within its octet: the amount one subnet moves the address by.
struct SteppedOctet {
    int box;
    int step;
};

// None for a mask length of 32 (or 0), where there is no next subnet.
std::optional<SteppedOctet> stepped_octet(int mask_length);

// One text that stepping puts into a host octet box.
struct OctetWrite {
    int box;
    QString text;
    bool operator==(const OctetWrite&) const = default;
};

// The texts that move the address to the next or the previous subnet, in
// the order they are written: the stepped box first, then, on a carry or a
// borrow, each box before it. A carry leaves "0" behind and a borrow the
// octet's last subnet value; running past box 0 simply stops. The octet
// values are those of the boxes' texts.
QList<OctetWrite> next_subnet_writes(int mask_length, const std::array<double, 4>& octets);
QList<OctetWrite> previous_subnet_writes(int mask_length, const std::array<double, 4>& octets);

} // namespace netcalc::subnet
