#pragma once

#include "core/address/family.h"

#include <cstdint>
#include <span>

namespace netcalc::acl {

// A lower bound on the lines of every first-match list of address/wildcard
// lines, permit and deny, any wildcard, that permits exactly `set` (sorted,
// disjoint, non-adjacent ranges of the family), found the same way on every
// run.
//
// Why it holds: take an address t of the set and an address u outside it.
// The first line of the list that matches either of them cannot match both
// (it would give them one action), and it must decide the one it matches
// the way the set does: a permit line holding t and not u, or a deny line
// holding u and not t (were it a deny holding t, or a permit holding u, the
// answer would be wrong, and with no line matching either, t is denied).
// Call it the pair's separating line. A permit line separating two pairs
// holds both t's, so it holds the smallest cube around them (the addresses
// that agree with both wherever they agree) and neither u lies in that cube;
// a deny line likewise for the two u's and the t's. So pairs for which both
// fail (a u in the cube of the t's and a t in the cube of the u's) need
// separating lines of their own, and a set of pairs that fail that way two by
// two is a lower bound on the list's lines.
//
// The pairs tried are each range's ends t with every address u that differs
// from t in one bit and lies outside the set, kept when they fail with
// every pair kept so far, in three passes of different orders (the ranges
// upward, the bits upward, then downward; the ranges and the bits
// downward), the most pairs a pass keeps being the bound. One step is one
// comparison of two pairs; each pass has a third of `steps`, and where its
// steps run out the pairs kept so far count.
// About a twentieth of a second's comparisons.
inline constexpr std::int64_t default_pair_steps = 20'000'000;

template <class F>
int separated_pairs_bound(std::span<const address::Range<F>> set, std::int64_t steps = default_pair_steps);

extern template int separated_pairs_bound<address::V4>(std::span<const address::Range<address::V4>>, std::int64_t);
extern template int separated_pairs_bound<address::V6>(std::span<const address::Range<address::V6>>, std::int64_t);

} // namespace netcalc::acl
