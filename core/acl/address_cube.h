#pragma once

#include "core/address/address_set.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

namespace netcalc::acl {

using netcalc::address::AddressRange;

// Sorted, disjoint and never touching: an AddressSet's ranges.
using RangeList = std::vector<address::AddressRange>;

// The addresses in the list: address::address_count, found by argument-
// dependent lookup for a RangeList.
using address::address_count;

// What one access-list address/wildcard pair matches: every address equal to
// `address` on the wildcard's zero bits. `address` keeps zeros where the
// wildcard has ones, so equal cubes compare equal.
struct Cube {
    std::uint32_t address = 0;
    std::uint32_t wildcard = 0;
    friend bool operator==(const Cube&, const Cube&) = default;
};

// The cube of `address` under `wildcard`, its wildcard bits cleared.
inline Cube make_cube(std::uint32_t address, std::uint32_t wildcard) { return {address & ~wildcard, wildcard}; }

// The whole 32-bit space ("any").
inline constexpr Cube any_address{0, 0xFFFFFFFFu};

inline std::uint64_t cube_size(Cube cube) { return std::uint64_t(1) << std::popcount(cube.wildcard); }
inline std::uint32_t lowest_address(Cube cube) { return cube.address; }
inline std::uint32_t highest_address(Cube cube) { return cube.address | cube.wildcard; }

inline bool cube_contains(Cube cube, std::uint32_t address)
{
    return ((address ^ cube.address) & ~cube.wildcard) == 0;
}

inline bool cube_contains(Cube outer, Cube inner)
{
    return (inner.wildcard & ~outer.wildcard) == 0 && ((inner.address ^ outer.address) & ~outer.wildcard) == 0;
}

inline bool cubes_intersect(Cube a, Cube b) { return ((a.address ^ b.address) & ~a.wildcard & ~b.wildcard) == 0; }

// True for a CIDR block: the wildcard's ones are all below its zeros.
inline bool is_block(Cube cube) { return (cube.wildcard & (cube.wildcard + 1)) == 0; }

// The block of `prefix_length` leading fixed bits at `address`.
inline Cube block_cube(std::uint32_t address, int prefix_length)
{
    const std::uint32_t wildcard = prefix_length == 0 ? 0xFFFFFFFFu : (std::uint32_t(1) << (32 - prefix_length)) - 1;
    return make_cube(address, wildcard);
}

// The consensus of two cubes that disagree on exactly one bit fixed in both:
// that bit freed, every other bit as the more specific of the two. It lies
// inside the union of the two, and every maximal cube inside a union of cubes
// comes from repeating this step (Quine). No value when they disagree on
// none or on more than one bit.
std::optional<Cube> consensus(Cube a, Cube b);

// How many addresses in [first, last] the cube matches.
std::uint64_t matches_in_range(Cube cube, address::AddressRange range);

// The contiguous runs of a cube in ascending order, handed to `visit` until it
// returns false. A cube has 2^(wildcard ones above its lowest fixed bit) runs.
template <typename Visit> void for_each_run(Cube cube, Visit visit)
{
    const std::uint32_t trailing = cube.wildcard & ~(cube.wildcard + 1); // the low run of ones
    const std::uint32_t spread = cube.wildcard & ~trailing;
    std::uint32_t choice = 0;
    do {
        const std::uint32_t first = cube.address | choice;
        if (!visit(address::AddressRange{first, first | trailing}))
            return;
        choice = ((choice | ~spread) + 1) & spread; // the next subset of `spread`
    } while (choice != 0);
}

// True when every address of the cube is in the set.
bool cube_inside(Cube cube, const RangeList& set);

// The smallest cube holding every address of a non-empty set: its fixed bits
// are the bits all of the set's addresses agree on.
Cube covering_cube(const RangeList& set);

// The fewest CIDR blocks that make up exactly the set, in ascending order
// (address::fewest_blocks as cubes).
std::vector<Cube> cidr_blocks(const RangeList& set);

// The CIDR block as a cube.
inline Cube cube_of(address::CidrBlock block) { return block_cube(block.network, block.prefix_length); }

} // namespace netcalc::acl
