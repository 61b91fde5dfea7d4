#include "core/subnet/subnet_stepping.h"

#include "core/notation/number_text.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace ipv4 {
namespace {

// A pasted octet too negative for 16 bits steps from -32768, the value its
// bit string shows; this also keeps an infinite paste from stepping to an
// infinite text.
double stepping_value(double octet)
{
    return std::max(octet, -32768.0);
}

} // namespace

std::optional<SteppedOctet> stepped_octet(int mask_length)
{
    if (mask_length <= 0 || mask_length >= 32)
        return std::nullopt;
    const int octets = (mask_length + 7) / 8;
    return SteppedOctet{octets - 1, 1 << (8 * octets - mask_length)};
}

QList<OctetWrite> next_subnet_writes(int mask_length, const std::array<double, 4>& octets)
{
    QList<OctetWrite> writes;
    const auto stepped = stepped_octet(mask_length);
    if (!stepped)
        return writes;
    int step = stepped->step;
    for (int box = stepped->box; box >= 0; --box) {
        const double sum = stepping_value(octets[std::size_t(box)]) + step;
        if (sum <= 255) {
            writes.append({box, decimal_text(sum)});
            break;
        }
        writes.append({box, u"0"_s});
        step = 1;
    }
    return writes;
}

QList<OctetWrite> previous_subnet_writes(int mask_length, const std::array<double, 4>& octets)
{
    QList<OctetWrite> writes;
    const auto stepped = stepped_octet(mask_length);
    if (!stepped)
        return writes;
    int step = stepped->step;
    for (int box = stepped->box; box >= 0; --box) {
        const double difference = stepping_value(octets[std::size_t(box)]) - step;
        if (difference >= 0) {
            writes.append({box, decimal_text(difference)});
            break;
        }
        writes.append({box, QString::number(256 - step)});
        step = 1;
    }
    return writes;
}

} // namespace ipv4
