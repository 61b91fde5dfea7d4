#pragma once

#include "core/acl/prefix_table.h"
#include "core/address/family.h"

#include <span>
#include <vector>

namespace netcalc::acl {

// The addresses a first-match list of prefix lines permits, as sorted,
// disjoint, non-adjacent ranges: each address takes the action of the
// first line whose block holds it, and none means deny. Lines may come in
// any order and repeat. Prefix blocks are nested or disjoint, so one sort
// and one sweep with a stack of the blocks around the sweep's place decide
// every stretch between two block ends: n log n for n lines, whatever the
// family's width, which keeps it usable as the check of every IPv6 answer.
template <class F>
std::vector<address::Range<F>> permitted_by_prefix_lines(std::span<const PrefixLine<F>> lines);

extern template std::vector<address::Range<address::V4>> permitted_by_prefix_lines<address::V4>(
    std::span<const PrefixLine<address::V4>>);
extern template std::vector<address::Range<address::V6>> permitted_by_prefix_lines<address::V6>(
    std::span<const PrefixLine<address::V6>>);

} // namespace netcalc::acl
