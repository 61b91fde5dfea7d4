#pragma once

#include "cli/operands.h"
#include "core/subnet/address_class.h"
#include "core/subnet/subnet_computation.h"

#include <QString>
#include <array>
#include <vector>

namespace netcalc::cli {

// The inputs of the subnet calculator as its window holds them: the four
// host octets, the mask length scroll bar and the class of the first
// octet, whose number of octets the computation takes.
struct SubnetterBoxes {
    Octets octets{};
    int mask_length = 0;
    subnet::AddressClass address_class;
};

// The boxes after `address` was typed into a fresh window and the scroll
// bar moved to `length`; a length of 0 keeps the class's default length.
SubnetterBoxes typed_boxes(const Octets& address, int length);

// The host bit strings the window shows under the octet boxes.
std::array<QString, 4> host_bit_strings(const SubnetterBoxes& boxes);

// What the window shows for the boxes and their host bit strings: the
// core's subnet computation.
subnet::SubnetDisplay shown_subnet(const SubnetterBoxes& boxes, const std::array<QString, 4>& host_bits);

// The twenty subnets the window's list command writes, the current one
// first: each step sets the octet boxes as the window's next-subnet
// command does, and a new class on the way resets the mask length as it
// does in the window.
std::vector<subnet::SubnetDisplay> listed_subnets(SubnetterBoxes boxes);

} // namespace netcalc::cli
