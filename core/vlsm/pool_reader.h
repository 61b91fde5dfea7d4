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

// Reads blocks separated by commas (also "，", "、", ";"), blanks or lines,
// each written "192.168.10.0/24", "10.0.0.0/255.255.0.0" or
// "10.0.0.0 255.255.0.0", with full-width digits, full stops and slash
// read as ASCII. A block with host bits set is taken as its network and
// noted; a block overlapping an earlier one, an address without a prefix
// length or mask, a mask that is not contiguous, a prefix length outside
// 0..32 and any other text are problems of their line, and the rest of the
// text is still read.
PoolInput read_pool(QStringView text);

} // namespace netcalc::vlsm
