#pragma once

#include <QString>

namespace netcalc::subnet {

// The class of an IPv4 address by its first octet: the text the window
// shows, the number of octets of its classful network, and the mask length
// the window moves to when the class changes.
struct AddressClass {
    QString caption;
    qint16 class_octets;
    qint16 default_mask_length;
};

// Any value, negative, fractional or infinite included; the rows are tried
// in order: below 127, 127, below 192, below 224, the rest.
AddressClass address_class(double first_octet);

} // namespace netcalc::subnet
