#pragma once

#include <QString>
#include <QStringView>

namespace netcalc::subnet {

// Reading a host octet box. The box holds whatever was typed or pasted; its
// value is the number its text begins with, the empty text being 0.
double host_octet_value(QStringView text);

// Whether the box's text must be replaced by "255".
bool exceeds_octet(QStringView text);

// The eight-character bit string shown under a host octet box: the value
// rounded to a whole number (halves to even). A value too negative for 16
// bits, which only a paste can bring, counts as -32768.
QString host_octet_bits(QStringView text);

} // namespace netcalc::subnet
