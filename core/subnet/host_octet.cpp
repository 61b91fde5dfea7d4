#include "core/subnet/host_octet.h"

#include "core/notation/ip_routines.h"
#include "core/notation/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace netcalc::subnet {

double host_octet_value(QStringView text) { return notation::numeric_value(text); }

bool exceeds_octet(QStringView text) { return host_octet_value(text) > 255; }

QString host_octet_bits(QStringView text)
{
    constexpr double lowest = std::numeric_limits<qint16>::min();
    constexpr double highest = std::numeric_limits<qint16>::max();
    double value = std::nearbyint(host_octet_value(text));
    if (std::isnan(value))
        value = 0;
    // Values above 255 never get here (the box is clamped first); the upper
    // bound only keeps the conversion defined.
    value = std::min(std::max(value, lowest), highest);
    return notation::octet_to_bits(qint16(value));
}

} // namespace netcalc::subnet
