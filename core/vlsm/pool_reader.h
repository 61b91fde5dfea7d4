#pragma once

#include "core/address/address_range.h"
#include "core/notation/line_note.h"

#include <QStringView>
#include <vector>

namespace netcalc::vlsm {

// The address pool as read from the user's text.
struct PoolInput {
    std::vector<address::CidrBlock> blocks; // in the order written, none overlapping another
    std::vector<notation::LineNote> problems;   // what could not be taken, by line
    std::vector<notation::LineNote> adjustments; // blocks written with host bits set, taken as their network
};

// Reads the blocks of the text, line by line, in the address items'
// grammar (core/address/item_scanner.h) as a list of blocks: "192.168.10.0/24",
// "10.0.0.0/255.255.0.0", "10.0.0.0 255.255.0.0" or "10.0.0.0 0.0.255.255",
// separated by blanks, commas or lines. A block with host bits set is taken
// as its network and noted; a block overlapping an earlier one, an address
// without a prefix length or mask, a mask or wildcard that is not
// contiguous, a prefix length outside 0..32 and any other item are
// problems of their line, and the rest of the text is still read.
PoolInput read_pool(QStringView text);

} // namespace netcalc::vlsm
