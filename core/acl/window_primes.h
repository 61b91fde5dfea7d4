#pragma once

#include "core/acl/address_cube.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace netcalc::acl {

// Sets whose first and last addresses lie closer than 2^this use the bitmap
// search below: its work grows as 2^(2 × bits).
inline constexpr int most_window_bits = 13;

// Every maximal cube inside a set spanning fewer than 2^most_window_bits
// addresses, from bitmaps: a cube lies inside the set when both its halves
// along any one free bit do, so the cubes of each wildcard follow from
// those of a wildcard with one bit fewer. No value when the set spans more,
// or has more than `limit` maximal cubes.
std::optional<std::vector<Cube>> window_primes(const RangeList& set, std::size_t limit);

} // namespace netcalc::acl
