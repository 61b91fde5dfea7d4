#include "core/subnet/subnet_stepping.h"

#include "core/notation/number_text.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::subnet {
namespace {

// A pasted octet too negative for 16 bits steps from -32768, the value its
// bit string shows; this also keeps an infinite paste from stepping to an
// infinite text.
double stepping_value(double octet) { return std::max(octet, -32768.0); }

} // namespace

std::optional<SteppedOctet> stepped_octet(int mask_length)
{
    if (mask_length <= 0 || mask_length >= 32)
        return std::nullopt;
    const int octets = (mask_length + 7) / 8;
    return SteppedOctet{octets - 1, 1 << (8 * octets - mask_length)};
}

namespace {

enum class Direction { Next, Previous };

// Steps the octet the mask length ends in, then walks towards the first
// octet: an octet the step carries past 255 (or borrows below 0) wraps
// round, and the carry of one goes on to the octet before it.
QList<OctetWrite> stepping_writes(Direction direction, int mask_length, const std::array<double, 4>& octets)
{
    QList<OctetWrite> writes;
    const auto stepped = stepped_octet(mask_length);
    if (!stepped)
        return writes;
    int step = stepped->step;
    for (int box = stepped->box; box >= 0; --box) {
        const double value = stepping_value(octets[std::size_t(box)]);
        const double stepped_value = direction == Direction::Next ? value + step : value - step;
        const bool fits = direction == Direction::Next ? stepped_value <= 255 : stepped_value >= 0;
        if (fits) {
            writes.append({box, notation::decimal_text(stepped_value)});
            break;
        }
        writes.append({box, direction == Direction::Next ? u"0"_s : QString::number(256 - step)});
        step = 1;
    }
    return writes;
}

} // namespace

QList<OctetWrite> next_subnet_writes(int mask_length, const std::array<double, 4>& octets)
{
    return stepping_writes(Direction::Next, mask_length, octets);
}

QList<OctetWrite> previous_subnet_writes(int mask_length, const std::array<double, 4>& octets)
{
    return stepping_writes(Direction::Previous, mask_length, octets);
}

} // namespace netcalc::subnet
