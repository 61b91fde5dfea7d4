#include "cli/subnet_walk.h"

#include "core/notation/ip_routines.h"
#include "core/subnet/host_octet.h"
#include "core/subnet/subnet_stepping.h"

namespace netcalc::cli {
namespace {

constexpr int listed_count = 20;

// A box's text changed: as the window's Change handling, the first box
// picks the class, and a new class resets the mask length.
void set_octet(SubnetterBoxes& boxes, int box, const QString& text)
{
    const int value = subnet::exceeds_octet(text) ? 255 : int(subnet::host_octet_value(text));
    boxes.octets[std::size_t(box)] = value;
    if (box != 0)
        return;
    const subnet::AddressClass found = subnet::address_class(value);
    if (found.class_octets != boxes.address_class.class_octets)
        boxes.mask_length = found.default_mask_length;
    boxes.address_class = found;
}

} // namespace

SubnetterBoxes typed_boxes(const Octets& address, int length)
{
    SubnetterBoxes boxes;
    boxes.octets = address;
    boxes.address_class = subnet::address_class(address[0]);
    boxes.mask_length = length != 0 ? length : boxes.address_class.default_mask_length;
    return boxes;
}

std::array<QString, 4> host_bit_strings(const SubnetterBoxes& boxes)
{
    // The window's strings, made once for each octet value when first
    // needed: a batch needs millions, and a copy of a shared QString costs
    // no allocation, while one call needs four (making all 256 was an
    // eighth of a call's instructions). One table a thread, so the batch's
    // threads share no reference counts.
    thread_local std::array<QString, 256> octet_bits;
    std::array<QString, 4> bits;
    for (std::size_t i = 0; i < 4; ++i) {
        QString& made = octet_bits[std::size_t(boxes.octets[i])];
        if (made.isNull())
            made = notation::octet_to_bits(qint16(boxes.octets[i]));
        bits[i] = made;
    }
    return bits;
}

subnet::SubnetDisplay shown_subnet(const SubnetterBoxes& boxes, const std::array<QString, 4>& host_bits)
{
    return subnet::compute_subnet(qint16(boxes.mask_length), boxes.address_class.class_octets, host_bits);
}

std::vector<subnet::SubnetDisplay> listed_subnets(SubnetterBoxes boxes)
{
    std::vector<subnet::SubnetDisplay> subnets;
    subnets.reserve(listed_count);
    for (int i = 0; i < listed_count; ++i) {
        subnets.push_back(shown_subnet(boxes, host_bit_strings(boxes)));
        std::array<double, 4> values{};
        for (std::size_t k = 0; k < 4; ++k)
            values[k] = boxes.octets[k];
        for (const subnet::OctetWrite& write : subnet::next_subnet_writes(boxes.mask_length, values))
            set_octet(boxes, write.box, write.text);
    }
    return subnets;
}

} // namespace netcalc::cli
