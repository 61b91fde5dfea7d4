#include "core/acl/first_match.h"

#include <algorithm>

namespace netcalc::acl {

namespace {

// Walks the block tree below `block`, with `active` the indices (in list
// order) of the lines that touch it. Calls `uniform(block, permitted)` for
// every block the list treats alike; stops when it returns false.
template <typename Uniform>
bool walk(Cube block, const std::vector<std::uint32_t>& active, const AclLines& lines, Uniform& uniform)
{
    // The block is treated alike when some line holds it whole and every line
    // before it that touches it does the same: the addresses those take get
    // that action, and the rest reach the holding line.
    bool permit_seen = false;
    bool deny_seen = false;
    for (const std::uint32_t i : active) {
        const AclLine& line = lines[i];
        const bool permit = line.action == Action::permit;
        if (cube_contains(line.cube, block)) {
            if (permit ? !deny_seen : !permit_seen)
                return uniform(block, permit);
            break;
        }
        (permit ? permit_seen : deny_seen) = true;
    }
    if (!permit_seen && std::none_of(active.begin(), active.end(),
                            [&](std::uint32_t i) { return lines[i].action == Action::permit; }))
        return uniform(block, false); // nothing here is permitted
    const std::uint32_t half = (block.wildcard >> 1) + 1; // the highest free bit
    for (const std::uint32_t address : {block.address, block.address | half}) {
        const Cube child{address, block.wildcard >> 1};
        std::vector<std::uint32_t> touching;
        touching.reserve(active.size());
        for (const std::uint32_t i : active)
            if (cubes_intersect(lines[i].cube, child))
                touching.push_back(i);
        if (!walk(child, touching, lines, uniform))
            return false;
    }
    return true;
}

std::vector<std::uint32_t> all_lines(const AclLines& lines)
{
    std::vector<std::uint32_t> indices(lines.size());
    for (std::uint32_t i = 0; i < indices.size(); ++i)
        indices[i] = i;
    return indices;
}

} // namespace

std::optional<RangeList> permitted_set(const AclLines& lines, std::size_t range_limit)
{
    RangeList set;
    bool too_many = false;
    auto uniform = [&](Cube block, bool permitted) {
        if (!permitted)
            return true;
        const address::AddressRange run{lowest_address(block), highest_address(block)};
        if (!set.empty() && std::uint64_t(set.back().last) + 1 == run.first) {
            set.back().last = run.last;
        } else {
            if (set.size() == range_limit) {
                too_many = true;
                return false;
            }
            set.push_back(run);
        }
        return true;
    };
    walk(any_address, all_lines(lines), lines, uniform);
    if (too_many)
        return std::nullopt;
    return set;
}

std::optional<std::vector<std::uint32_t>> differences(
    const AclLines& lines, const RangeList& target, std::size_t most, std::size_t work_limit)
{
    std::size_t work = 0;
    bool exceeded = false;
    std::vector<std::uint32_t> found;
    // The blocks arrive in ascending order, so one cursor into the target follows them.
    auto next = target.begin();
    auto uniform = [&](Cube block, bool permitted) {
        if (++work > work_limit) {
            exceeded = true;
            return false;
        }
        const std::uint32_t low = lowest_address(block);
        const std::uint32_t high = highest_address(block);
        while (next != target.end() && next->last < low)
            ++next;
        const bool starts_in = next != target.end() && next->first <= low;
        if (permitted && !(starts_in && next->last >= high))
            found.push_back(starts_in ? next->last + 1 : low); // the first permitted address outside
        else if (!permitted && next != target.end() && next->first <= high)
            found.push_back(std::max(low, next->first)); // the first target address denied
        return found.size() < most;
    };
    walk(any_address, all_lines(lines), lines, uniform);
    if (exceeded)
        return std::nullopt;
    return found;
}

std::optional<bool> permits_exactly(const AclLines& lines, const RangeList& target)
{
    const auto found = differences(lines, target, 1);
    if (!found)
        return std::nullopt;
    return found->empty();
}

} // namespace netcalc::acl
