#pragma once

#include "core/address/address_set.h"
#include "core/sets/set_list.h"

#include <optional>
#include <vector>

namespace netcalc::sets {

// What is asked of two lists A and B (or of A alone).
enum class Operation {
    united,               // A ∪ B
    intersected,          // A ∩ B
    a_minus_b,            // A − B
    b_minus_a,            // B − A
    symmetric_difference, // A △ B
    complement,           // every address of A's families that is not in A
};

// The answer in each family, computed on its own: no value when the family
// is absent from every input, else its set (possibly empty).
struct SetResult
{
    std::optional<address::AddressSet> v4;
    std::optional<address::AddressSet6> v6;
};

// The operation on the lists' good items; `b` is ignored for the complement.
SetResult compute(Operation operation, const SetList& a, const SetList& b);

// A line of A whose addresses meet a line of B's (lines from 1).
struct Overlap
{
    qint64 a_line = 0;
    qint64 b_line = 0;
    friend bool operator==(const Overlap&, const Overlap&) = default;
    friend auto operator<=>(const Overlap&, const Overlap&) = default;
};

// Every pair of lines, one of A and one of B, whose items share an address,
// in the order of A's lines and then B's, each pair once. A sweep over the
// items sorted by their first address: O(n log n) plus the pairs found.
std::vector<Overlap> overlapping_lines(const SetList& a, const SetList& b);

// The same, the sweep stopping once it has met `most` pairs: for a window,
// where two lists of "any" would pair every line with every other. `cut`
// says whether it stopped before the end (then `pairs` is a part of them).
struct OverlapList
{
    std::vector<Overlap> pairs;
    bool cut = false;
};
OverlapList overlapping_lines(const SetList& a, const SetList& b, std::size_t most);

} // namespace netcalc::sets
