#include "core/vlsm/tree_plan.h"

#include "core/vlsm/plan.h"

#include <algorithm>
#include <bit>
#include <map>
#include <numeric>
#include <span>

namespace netcalc::vlsm {
namespace {

using address::Uint128;

// 2^bits - 1: the host part of a block with `bits` host bits (0..128).
Uint128 low_ones(int bits)
{
    return bits == 0 ? Uint128(0) : ~Uint128(0) >> (128 - bits);
}

// The lowest `bits` bits of `value` in the opposite order.
Uint128 reversed_bits(Uint128 value, int bits)
{
    Uint128 reversed = 0;
    for (int i = 0; i < bits; ++i) {
        reversed = reversed << 1 | (value & 1);
        value >>= 1;
    }
    return reversed;
}

// The fewest host bits whose block holds `count` units (count >= 1).
int bits_for(Uint128 count)
{
    if (count <= 1)
        return 0;
    const Uint128 most = count - 1; // its bits' width is the answer
    const quint64 high = quint64(most >> 64);
    return high != 0 ? 64 + int(std::bit_width(high)) : int(std::bit_width(quint64(most)));
}

// One block the children of one parent (or the top level) are laid out in,
// asked for blocks largest first.
class Slots
{
public:
    Slots(TreeBlock block, int width, Placement placement)
        : block_(block), host_bits_(width - block.prefix_length), placement_(placement)
    {
    }

    // The network given out for a block of `length`, or none.
    std::optional<Uint128> take(int length, int width)
    {
        if (length < block_.prefix_length || full_)
            return std::nullopt;
        const int size_bits = width - length;
        if (!room_for(size_bits))
            return std::nullopt;
        Uint128 offset = 0;
        if (placement_ == Placement::packed) {
            // Blocks come largest first, so the cursor is aligned to each.
            offset = cursor_;
            if (size_bits < 128)
                cursor_ += Uint128(1) << size_bits;
        } else {
            const int slot_bits = host_bits_ - size_bits;
            Uint128& k = next_slot_[length];
            for (;; ++k) {
                offset = reversed_bits(k, slot_bits) << size_bits;
                if (!taken(offset))
                    break;
            }
            ++k;
            taken_.emplace(offset, size_bits);
        }
        use(size_bits);
        return block_.network + offset;
    }

private:
    // Whether what is left holds 2^size_bits more: the free space is
    // always blocks at least that large, since the larger came first.
    bool room_for(int size_bits) const
    {
        if (host_bits_ < 128)
            return used_ + (Uint128(1) << size_bits) <= (Uint128(1) << host_bits_);
        if (size_bits == 128)
            return used_ == 0;
        return used_ <= ~Uint128(0) - (Uint128(1) << size_bits) + 1;
    }

    void use(int size_bits)
    {
        if (size_bits == host_bits_) {
            full_ = true;
            return;
        }
        used_ += Uint128(1) << size_bits;
        if (host_bits_ < 128 ? used_ == (Uint128(1) << host_bits_) : used_ == 0)
            full_ = true;
    }

    bool taken(Uint128 offset) const
    {
        auto at = taken_.upper_bound(offset);
        if (at == taken_.begin())
            return false;
        --at;
        return offset <= (at->first | low_ones(at->second));
    }

    TreeBlock block_;
    int host_bits_ = 0;
    Placement placement_;
    bool full_ = false;
    Uint128 used_ = 0;
    Uint128 cursor_ = 0;
    std::map<Uint128, int> taken_;         // offset, host bits
    std::map<int, Uint128> next_slot_;     // per length, the next count to try
};

// Items 0..count-1 grouped by a key below `keys`, each group in item
// order: a counting sort into one list.
class GroupedItems
{
public:
    template <class KeyOf>
    GroupedItems(std::size_t count, std::size_t keys, KeyOf key_of) : start_(keys + 2, 0), items_(count)
    {
        for (std::size_t i = 0; i < count; ++i)
            ++start_[key_of(i) + 2];
        for (std::size_t k = 2; k < start_.size(); ++k)
            start_[k] += start_[k - 1];
        for (std::size_t i = 0; i < count; ++i)
            items_[start_[key_of(i) + 1]++] = i;
    }

    // The items of `key`.
    std::span<std::size_t> of(std::size_t key) { return {items_.data() + start_[key], start_[key + 1] - start_[key]}; }

private:
    std::vector<std::size_t> start_; // where each key's items begin, then where the last ends
    std::vector<std::size_t> items_;
};

// Largest first, ties in input order: a long list grouped by length (a
// counting sort), a short one by a stable sort.
void sort_largest_first(std::vector<std::size_t>& items, const std::vector<std::optional<int>>& length)
{
    if (items.size() < 1024) {
        std::stable_sort(
            items.begin(), items.end(), [&](std::size_t a, std::size_t b) { return *length[a] < *length[b]; });
        return;
    }
    GroupedItems by_length(items.size(), 129, [&](std::size_t k) { return std::size_t(*length[items[k]]); });
    std::vector<std::size_t> sorted;
    sorted.reserve(items.size());
    for (std::size_t l = 0; l <= 128; ++l) {
        for (const std::size_t k : by_length.of(l))
            sorted.push_back(items[k]);
    }
    items = std::move(sorted);
}

} // namespace

address::Uint128 last_address(const TreeBlock& block, int width)
{
    return block.network | low_ones(width - block.prefix_length);
}

void append_tree_blocks(Uint128 first, Uint128 last, int width, std::vector<TreeBlock>& out)
{
    const Uint128 top = low_ones(width);
    for (;;) {
        // The most trailing zero bits `first` has, up to the width.
        int bits = 0;
        while (bits < width && ((first >> bits) & 1) == 0)
            ++bits;
        while (bits > 0 && (low_ones(bits) > last - first))
            --bits;
        out.push_back({first, width - bits});
        const Uint128 end = first | low_ones(bits);
        if (end >= last || end == top)
            return;
        first = end + 1;
    }
}

int alignment_step(int width)
{
    return width == 128 ? 4 : 8;
}

std::optional<int> own_prefix_length(const TreeRequirement& requirement, int width, const TreeOptions& options)
{
    if (requirement.prefix_length)
        return requirement.prefix_length;
    if (requirement.count == 0)
        return std::nullopt;
    const Uint128 percent = Uint128(std::clamp(options.growth_percent, 0, max_growth_percent));
    if (width == 32) {
        if (requirement.count > 0xFFFFFFFFu)
            return std::nullopt;
        return needed_prefix_length(
            hosts_with_growth(quint32(requirement.count), options.growth_percent), options.point_to_point);
    }
    if (requirement.count > Uint128(1) << 64)
        return std::nullopt;
    const Uint128 grown = requirement.count + (requirement.count * percent + 99) / 100;
    const int bits = bits_for(grown);
    return bits > 64 ? std::nullopt : std::optional<int>(64 - bits);
}

TreePlan make_tree_plan(int width, std::vector<TreeBlock> pool, std::vector<TreeRequirement> requirements,
    TreeOptions options)
{
    TreePlan plan;
    plan.width = width;
    plan.options = options;
    const std::size_t n = requirements.size();
    // Each requirement's children, and the top level's (as those of n),
    // in input order.
    GroupedItems children_of(n, n + 1, [&](std::size_t i) { return requirements[i].parent.value_or(n); });
    const auto children = [&](std::size_t i) { return std::span<const std::size_t>(children_of.of(i)); };
    const std::span<const std::size_t> top = children(n);

    // Sizes bottom up: children come after their parents.
    const int step = options.align ? alignment_step(width) : 1;
    std::vector<std::optional<int>> length(n);
    // What each node would take were nothing aligned: the same children,
    // each at its own unaligned length.
    std::vector<std::optional<int>> unaligned(n);
    // The smallest block holding every sized child's block of `sizes`:
    // their sum, each a power of two, rounded up to one; none when that is
    // larger than the family.
    const auto holding = [&](std::size_t i, const std::vector<std::optional<int>>& sizes) -> std::optional<int> {
        Uint128 sum = 0;
        bool whole = false; // the sum is 2^128, the whole IPv6 space
        for (const std::size_t child : children(i)) {
            if (!length[child])
                continue;
            const int bits = width - *sizes[child];
            if (whole || (bits == 128 && sum != 0))
                return std::nullopt;
            if (bits == 128) {
                whole = true;
                continue;
            }
            const Uint128 add = Uint128(1) << bits;
            if (sum <= ~Uint128(0) - add)
                sum += add;
            else if (sum == ~Uint128(0) - add + 1)
                whole = true, sum = 0;
            else
                return std::nullopt;
        }
        if (whole)
            return width == 128 ? std::optional<int>(0) : std::nullopt;
        if (sum != 0 && bits_for(sum) <= width)
            return width - bits_for(sum);
        return std::nullopt;
    };
    for (std::size_t i = n; i-- > 0;) {
        std::optional<int> own = own_prefix_length(requirements[i], width, options);
        std::optional<int> before = own;
        if (!own && !children(i).empty()) {
            own = holding(i, length);
            // Unaligned children are no larger than aligned ones, so they
            // fit whenever those do; unaligned, they are those.
            before = own && options.align ? holding(i, unaligned) : own;
        }
        if (!own)
            continue;
        unaligned[i] = before;
        length[i] = *own / step * step;
    }

    // Where each requirement was placed: its block is its network at its
    // length.
    std::vector<Uint128> network(n, 0);
    std::vector<bool> placed(n, false);
    const auto place = [&](std::size_t i, Uint128 at) {
        network[i] = at;
        placed[i] = true;
    };
    plan.subnets.reserve(n);
    // The top level.
    std::vector<std::size_t> order(top.begin(), top.end());
    std::erase_if(order, [&](std::size_t i) { return !length[i]; });
    sort_largest_first(order, length);
    if (width == 32 && options.placement == Placement::packed) {
        std::vector<address::CidrBlock> blocks;
        for (const TreeBlock& block : pool)
            blocks.push_back({quint32(block.network), block.prefix_length});
        // Only the lengths place them, sorted already.
        std::vector<int> lengths;
        lengths.reserve(order.size());
        for (const std::size_t i : order)
            lengths.push_back(*length[i]);
        const std::vector<std::optional<quint32>> at = place_largest_first(blocks, lengths);
        for (std::size_t k = 0; k < order.size(); ++k) {
            if (at[k])
                place(order[k], *at[k]);
        }
    } else {
        std::vector<Slots> containers;
        for (const TreeBlock& block : pool)
            containers.emplace_back(block, width, options.placement);
        for (const std::size_t i : order) {
            for (Slots& in : containers) {
                if (const auto at = in.take(*length[i], width)) {
                    place(i, *at);
                    break;
                }
            }
        }
    }

    // Each level inside its parent, depth first in the order placed.
    // The top level's placed ones first, in the order placed, the first on
    // top of the stack.
    std::vector<std::size_t> stack = std::move(order);
    std::stable_partition(stack.begin(), stack.end(), [&](std::size_t i) { return bool(placed[i]); });
    std::reverse(stack.begin(), stack.end());
    while (!stack.empty()) {
        const std::size_t i = stack.back();
        stack.pop_back();
        if (!placed[i])
            continue;
        const TreeBlock block{network[i], *length[i]};
        plan.subnets.push_back({i, block, *unaligned[i], 0});
        const std::span<const std::size_t> of_i = children(i);
        if (of_i.empty())
            continue;
        std::vector<std::size_t> kids(of_i.begin(), of_i.end());
        std::erase_if(kids, [&](std::size_t c) { return !length[c]; });
        sort_largest_first(kids, length);
        Slots in(block, width, options.placement);
        std::vector<std::size_t> done;
        for (const std::size_t c : kids) {
            if (const auto at = in.take(*length[c], width)) {
                place(c, *at);
                done.push_back(c);
            }
        }
        stack.insert(stack.end(), done.rbegin(), done.rend());
    }
    plan.unplaced.reserve(n - plan.subnets.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (!placed[i])
            plan.unplaced.push_back({i, length[i]});
    }

    plan.pool = std::move(pool);
    plan.requirements = std::move(requirements);

    complete_tree_plan(plan);
    return plan;
}

std::vector<std::optional<std::size_t>> subnet_of_requirement(const TreePlan& plan)
{
    std::vector<std::optional<std::size_t>> of(plan.requirements.size());
    for (std::size_t s = 0; s < plan.subnets.size(); ++s)
        of[plan.subnets[s].requirement] = s;
    return of;
}

void complete_tree_plan(TreePlan& plan)
{
    const int width = plan.width;
    // Each parent's subnet, looked up only when there are children.
    std::vector<std::optional<std::size_t>> of;
    // How far each block can double: the block of each shorter length that
    // holds it must stay inside its parent (the pool's merged blocks at
    // the top) and hold no sibling.
    // The subnets by parent requirement, the top level's as those of `top`.
    const std::size_t top = plan.requirements.size();
    GroupedItems siblings(plan.subnets.size(), top + 1,
        [&](std::size_t s) { return plan.requirements[plan.subnets[s].requirement].parent.value_or(top); });
    std::vector<std::pair<Uint128, Uint128>> pool_runs;
    for (const TreeBlock& block : plan.pool)
        pool_runs.emplace_back(block.network, last_address(block, width));
    std::sort(pool_runs.begin(), pool_runs.end());
    std::vector<std::pair<Uint128, Uint128>> merged;
    for (const auto& run : pool_runs) {
        if (!merged.empty() && merged.back().second != low_ones(width) && merged.back().second + 1 == run.first)
            merged.back().second = run.second;
        else
            merged.push_back(run);
    }
    for (std::size_t parent = 0; parent <= top; ++parent) {
        const std::span<std::size_t> group = siblings.of(parent);
        if (group.empty())
            continue;
        // Packed into one block, a level comes in address order already.
        const auto by_network = [&](std::size_t a, std::size_t b) {
            return plan.subnets[a].block.network < plan.subnets[b].block.network;
        };
        if (!std::is_sorted(group.begin(), group.end(), by_network))
            std::sort(group.begin(), group.end(), by_network);
        std::vector<std::pair<Uint128, Uint128>> inside;
        if (parent != top) {
            if (of.empty())
                of = subnet_of_requirement(plan);
            const TreeBlock& block = plan.subnets[*of[parent]].block;
            inside.emplace_back(block.network, last_address(block, width));
        } else {
            inside = merged;
        }
        for (std::size_t g = 0; g < group.size(); ++g) {
            TreeSubnet& subnet = plan.subnets[group[g]];
            int doubled = 0;
            for (int length_now = subnet.block.prefix_length - 1; length_now >= 0; --length_now) {
                const Uint128 first = subnet.block.network & ~low_ones(width - length_now);
                const Uint128 last = first | low_ones(width - length_now);
                const bool within = std::any_of(inside.begin(), inside.end(),
                    [&](const auto& run) { return run.first <= first && last <= run.second; });
                const bool before = g > 0 && plan.subnets[group[g - 1]].block.network >= first;
                const bool after = g + 1 < group.size() && plan.subnets[group[g + 1]].block.network <= last;
                if (!within || before || after)
                    break;
                ++doubled;
            }
            subnet.can_double = doubled;
        }
    }
    plan.free = free_within(plan, std::nullopt);
}

std::vector<TreeBlock> free_within(const TreePlan& plan, std::optional<std::size_t> index)
{
    std::vector<TreeBlock> containers;
    std::optional<std::size_t> parent;
    if (index) {
        containers.push_back(plan.subnets[*index].block);
        parent = plan.subnets[*index].requirement;
    } else {
        containers = plan.pool;
    }
    std::vector<std::pair<Uint128, Uint128>> runs;
    for (const TreeBlock& block : containers)
        runs.emplace_back(block.network, last_address(block, plan.width));
    std::sort(runs.begin(), runs.end());
    std::vector<std::pair<Uint128, Uint128>> merged;
    for (const auto& run : runs) {
        if (!merged.empty() && merged.back().second != low_ones(plan.width) && merged.back().second + 1 == run.first)
            merged.back().second = run.second;
        else
            merged.push_back(run);
    }
    std::vector<std::pair<Uint128, Uint128>> used;
    for (const TreeSubnet& subnet : plan.subnets) {
        if (plan.requirements[subnet.requirement].parent == parent)
            used.emplace_back(subnet.block.network, last_address(subnet.block, plan.width));
    }
    if (!std::is_sorted(used.begin(), used.end()))
        std::sort(used.begin(), used.end());
    // Each used block lies in one merged run; what is between them is free.
    std::vector<std::pair<Uint128, Uint128>> joined;
    auto u = used.begin();
    for (const auto& [first, last] : merged) {
        Uint128 at = first;
        bool done = false;
        for (; u != used.end() && u->first <= last; ++u) {
            if (u->first > at)
                joined.emplace_back(at, u->first - 1);
            if (u->second >= last)
                done = true;
            else
                at = u->second + 1;
        }
        if (!done)
            joined.emplace_back(at, last);
    }
    std::vector<TreeBlock> free;
    for (const auto& [first, last] : joined)
        append_tree_blocks(first, last, plan.width, free);
    return free;
}

} // namespace netcalc::vlsm
