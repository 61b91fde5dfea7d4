#include "core/acl/address_cube.h"

#include "core/address/address_set.h"

#include <algorithm>
#include <bit>

namespace netcalc::acl {

std::optional<Cube> consensus(Cube a, Cube b)
{
    const std::uint32_t both_fixed = ~a.wildcard & ~b.wildcard;
    const std::uint32_t differ = (a.address ^ b.address) & both_fixed;
    if (differ == 0 || (differ & (differ - 1)) != 0)
        return std::nullopt;
    const std::uint32_t wildcard = (a.wildcard & b.wildcard) | differ;
    return Cube{(a.address | b.address) & ~wildcard, wildcard};
}

namespace {

// How many addresses 0..limit the cube matches, bit by bit from the top: where
// `limit` has a one, every address that follows it so far and puts a zero
// there (if the cube allows a zero) is below it, whatever follows.
std::uint64_t matches_up_to(Cube cube, std::uint32_t limit)
{
    std::uint64_t count = 0;
    for (int bit = 31; bit >= 0; --bit) {
        const std::uint32_t mask = std::uint32_t(1) << bit;
        const bool free = (cube.wildcard & mask) != 0;
        const bool fixed_one = !free && (cube.address & mask) != 0;
        if ((limit & mask) != 0) {
            if (!fixed_one)
                count += std::uint64_t(1) << std::popcount(cube.wildcard & (mask - 1));
            if (!free && !fixed_one)
                return count; // the cube needs a zero here: nothing more can follow the limit
        } else if (fixed_one) {
            return count;
        }
    }
    return count + 1; // the limit itself
}

} // namespace

std::uint64_t matches_in_range(Cube cube, address::AddressRange range)
{
    const std::uint64_t below = range.first == 0 ? 0 : matches_up_to(cube, range.first - 1);
    return matches_up_to(cube, range.last) - below;
}

bool cube_inside(Cube cube, const RangeList& set)
{
    const std::uint32_t low = lowest_address(cube);
    const std::uint32_t high = highest_address(cube);
    auto range = std::lower_bound(
        set.begin(), set.end(), low, [](const address::AddressRange& r, std::uint32_t a) { return r.last < a; });
    std::uint64_t found = 0;
    for (; range != set.end() && range->first <= high; ++range)
        found += matches_in_range(cube, *range);
    return found == cube_size(cube);
}

Cube covering_cube(const RangeList& set)
{
    std::uint32_t varying = 0;
    for (const address::AddressRange& range : set) {
        const std::uint32_t differ = range.first ^ range.last;
        // Below the highest bit where a range's ends differ, every bit takes both values.
        const std::uint32_t spread = differ == 0 ? 0 : (0xFFFFFFFFu >> std::countl_zero(differ));
        varying |= spread | (range.first ^ set.front().first);
    }
    return make_cube(set.front().first, varying);
}

std::vector<Cube> cidr_blocks(const RangeList& set)
{
    const std::vector<address::CidrBlock> blocks = address::fewest_blocks(set);
    std::vector<Cube> cubes;
    cubes.reserve(blocks.size());
    for (const address::CidrBlock& block : blocks)
        cubes.push_back(cube_of(block));
    return cubes;
}

} // namespace netcalc::acl
