#pragma once

#include "core/acl/acl_line.h"

#include <cstddef>
#include <optional>

namespace netcalc::acl {

// The addresses an access list permits: each address takes the action of the
// first line that matches it, and no line means deny. Worked out on the
// binary tree of blocks, splitting a block only while no line holds it whole
// with every line before it that touches it doing the same, so the work
// follows the answer's edges rather than the number of addresses.
//
// No value when the answer would need more than `range_limit` ranges (a
// wildcard such as 0.0.0.254 permits 2^31 separate addresses).
std::optional<RangeList> permitted_set(const AclLines& lines, std::size_t range_limit = 1'000'000);

// Up to `most` addresses, ascending, on which the list and `target` disagree
// (at most one per block the list treats alike); no value when finding out
// would take more than about `work_limit` blocks.
std::optional<std::vector<std::uint32_t>> differences(
    const AclLines& lines, const RangeList& target, std::size_t most, std::size_t work_limit = 2'000'000);

// True when the list permits exactly `target`; no value when finding out
// would take too long. It stops at the first difference.
std::optional<bool> permits_exactly(const AclLines& lines, const RangeList& target);

} // namespace netcalc::acl
