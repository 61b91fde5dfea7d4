#pragma once

// The shortest first-match access lists for every subset of a window of 16
// addresses, found by exhaustive search: the independent answer the
// generator's proven modes and its lower bounds are checked against.

#include "core/acl/prefix_table.h"
#include "core/address/family.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace netcalc::acl::test {

// A window of 16 addresses, its subsets as 16-bit masks (bit i: the window's
// i-th address).
inline constexpr int window_size = 16;
inline constexpr int subset_count = 1 << window_size;

// The window's addresses a line can match, as masks: its 31 CIDR blocks, or
// with `any_wildcard` its 81 cubes (each of the four bits fixed to 0, to 1,
// or free).
inline std::vector<std::uint32_t> window_lines(bool any_wildcard)
{
    std::vector<std::uint32_t> masks;
    if (!any_wildcard) {
        for (int size = 1; size <= window_size; size *= 2)
            for (int first = 0; first < window_size; first += size)
                masks.push_back(((std::uint32_t(1) << size) - 1) << first);
        return masks;
    }
    for (int code = 0; code < 81; ++code) {
        std::uint32_t mask = 0;
        for (int address = 0; address < window_size; ++address) {
            bool matches = true;
            int rest = code;
            for (int bit = 0; bit < 4; ++bit, rest /= 3)
                if (rest % 3 != 2 && (address >> bit & 1) != rest % 3)
                    matches = false;
            if (matches)
                mask |= std::uint32_t(1) << address;
        }
        masks.push_back(mask);
    }
    return masks;
}

// The shortest list's length for every subset, by breadth-first search over
// lists built from their last line up: putting a line in front of a list
// sets its addresses to its action and leaves the rest as they were, the
// empty list permitting none. Lines reaching outside the window need not be
// tried: cut to the window, every line of a list does the same inside it
// (a block or cube cut to an aligned window is one of the window's), and
// outside it the set wants nothing.
inline std::vector<int> shortest_list_lengths(bool any_wildcard)
{
    const std::vector<std::uint32_t> lines = window_lines(any_wildcard);
    std::vector<int> length(subset_count, -1);
    std::deque<std::uint32_t> queue{0};
    length[0] = 0;
    while (!queue.empty()) {
        const std::uint32_t set = queue.front();
        queue.pop_front();
        for (const std::uint32_t line : lines)
            for (const std::uint32_t next : {set | line, set & ~line})
                if (length[next] < 0) {
                    length[next] = length[set] + 1;
                    queue.push_back(next);
                }
    }
    return length;
}

// The shortest prefix lists, and the shortest lists with any wildcard.
inline const std::vector<int>& shortest_prefix_lists()
{
    static const std::vector<int> lengths = shortest_list_lengths(false);
    return lengths;
}

inline const std::vector<int>& shortest_wildcard_lists()
{
    static const std::vector<int> lengths = shortest_list_lengths(true);
    return lengths;
}

template <class F>
bool in_block(typename F::Bits address, const address::Block<F>& block)
{
    return ((address ^ block.network) & address::netmask_of<F>(block.prefix_length)) == 0;
}

// A list of prefix lines' answer for one address, the lines tried one by
// one, first match deciding, none meaning deny.
template <class F>
bool list_permits(const std::vector<PrefixLine<F>>& lines, typename F::Bits address)
{
    for (const PrefixLine<F>& line : lines)
        if (in_block<F>(address, line.block))
            return line.action == Action::permit;
    return false;
}

} // namespace netcalc::acl::test
