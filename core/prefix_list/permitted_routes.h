#pragma once

#include "core/prefix_list/prefix_list_line.h"

#include <optional>
#include <span>
#include <vector>

namespace netcalc::prefix_list {

// The addresses first..last whose routes of one length a list decides by
// its line `line` (an index into the list), or by no line.
template <class F>
struct DecidedRange {
    typename F::Bits first = 0;
    typename F::Bits last = 0;
    std::optional<std::size_t> line; // nothing: no line matches, the implicit deny
};

// How a first-match list of prefix lines decides every route, read from
// the lines alone: for each route length, the address space cut into
// ranges each decided by one line (the first whose prefix holds the route
// and whose length range has its length) or by none. Lines are numbered
// by their place in `lines`, from 0. Building a length's ranges sorts the
// lines matching that length, so deciding many routes costs a binary
// search each.
template <class F>
class ListDecisions
{
public:
    explicit ListDecisions(std::span<const PrefixListLine<F>> lines);

    // The index of the line that decides `route`, or nothing when no line
    // matches it (the implicit deny).
    std::optional<std::size_t> deciding_line(const address::Block<F>& route);

    // True when the list permits `route`.
    bool permits(const address::Block<F>& route);

    // The ranges of routes of `length` (0..F::width), sorted, disjoint,
    // adjacent ranges of one line joined, ranges no line decides left out.
    const std::vector<DecidedRange<F>>& ranges(int length);

private:
    std::span<const PrefixListLine<F>> lines_;
    std::vector<std::optional<std::vector<DecidedRange<F>>>> by_length_;
};

// Every route the list permits, by length then address, or nothing when
// there are more than `limit`.
template <class F>
std::optional<std::vector<address::Block<F>>> permitted_routes(
    std::span<const PrefixListLine<F>> lines, std::size_t limit);

// True when the list permits exactly `routes` (sorted by length, then
// address, no repeats) and no other route of any length.
template <class F>
bool permits_exactly(std::span<const PrefixListLine<F>> lines, std::span<const address::Block<F>> routes);

extern template class ListDecisions<address::V4>;
extern template class ListDecisions<address::V6>;
extern template std::optional<std::vector<address::Block<address::V4>>> permitted_routes<address::V4>(
    std::span<const PrefixListLine<address::V4>>, std::size_t);
extern template std::optional<std::vector<address::Block<address::V6>>> permitted_routes<address::V6>(
    std::span<const PrefixListLine<address::V6>>, std::size_t);
extern template bool permits_exactly<address::V4>(
    std::span<const PrefixListLine<address::V4>>, std::span<const address::Block<address::V4>>);
extern template bool permits_exactly<address::V6>(
    std::span<const PrefixListLine<address::V6>>, std::span<const address::Block<address::V6>>);

} // namespace netcalc::prefix_list
