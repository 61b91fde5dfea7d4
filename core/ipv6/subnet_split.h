#pragma once

#include "core/ipv6/address6.h"

#include <vector>

namespace netcalc::ipv6 {

// A prefix split into subnets of one longer length. The count can be up to
// 2^128, so subnets are named by their number K (from 0) and computed on
// demand, never enumerated.
struct SubnetSplit {
    Block6 parent;
    int new_length = 0;
};

// The split of `parent` into /`new_length`; the reason (quoting
// `new_length`) when it is not longer than the parent's or past 128.
notation::Parsed<SubnetSplit> split_block(const Block6& parent, int new_length);

// How many subnets: 2^(new_length - parent length), exactly.
QString subnet_total_text(const SubnetSplit& split);

// True when subnet number `index` exists (index < the count).
bool has_subnet(const SubnetSplit& split, Uint128 index);

// Subnet number `index`, which must exist.
Block6 subnet_at(const SubnetSplit& split, Uint128 index);

struct NumberedSubnet {
    Uint128 index = 0;
    Block6 block;
};

// Up to `count` subnets from number `from` (which must exist), fewer at the end.
std::vector<NumberedSubnet> subnet_page(const SubnetSplit& split, Uint128 from, int count);

} // namespace netcalc::ipv6
