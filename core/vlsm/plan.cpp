#include "core/vlsm/plan.h"

#include <algorithm>
#include <bit>

namespace netcalc::vlsm {
namespace {

// The space still free in each pool block, which is always one run from the
// block's cursor to its end: blocks are handed out largest first, so every
// cursor is aligned to every later, smaller size. A max-tree over the runs
// finds the first block, in pool order, with room for a size in O(log b).
//
// A size no block has room for may still fit where untouched pool blocks
// together make one aligned block (10.0.0.0/25 and 10.0.0.128/25 hold a
// /24), as they do in the free list. At that point every block at least that
// size is full (its room is a multiple of the size), so what is free is the
// untouched smaller blocks: their union's fewest blocks are the candidates,
// each in the place of its first block in pool order. They are worked out
// once per size, and the blocks a candidate uses are then full.
class PoolCursors
{
public:
    explicit PoolCursors(const std::vector<address::CidrBlock>& pool) : pool_(pool)
    {
        while (leaves_ < pool.size())
            leaves_ *= 2;
        room_.assign(2 * leaves_, 0);
        cursor_.reserve(pool.size());
        end_.reserve(pool.size());
        by_address_.reserve(pool.size());
        for (std::size_t i = 0; i < pool.size(); ++i) {
            cursor_.push_back(pool[i].network);
            end_.push_back(pool[i].end());
            room_[leaves_ + i] = address::block_size(pool[i].prefix_length);
            by_address_.push_back(i);
        }
        for (std::size_t node = leaves_ - 1; node >= 1; --node)
            room_[node] = std::max(room_[2 * node], room_[2 * node + 1]);
        std::sort(by_address_.begin(), by_address_.end(),
            [&](std::size_t a, std::size_t b) { return pool[a].network < pool[b].network; });
    }

    // The address given out for `size` addresses, or none when the pool
    // has no aligned run that large left.
    std::optional<quint32> take(quint64 size)
    {
        if (room_[1] >= size)
            return take_in_block(size);
        return take_across_blocks(size);
    }

    // The free runs, lowest first, touching runs joined.
    std::vector<std::pair<quint64, quint64>> free_runs() const
    {
        std::vector<std::pair<quint64, quint64>> runs;
        for (std::size_t i = 0; i < cursor_.size(); ++i) {
            if (cursor_[i] < end_[i])
                runs.emplace_back(cursor_[i], end_[i]);
        }
        std::sort(runs.begin(), runs.end());
        std::vector<std::pair<quint64, quint64>> joined;
        for (const auto& run : runs) {
            if (!joined.empty() && joined.back().second == run.first)
                joined.back().second = run.second;
            else
                joined.push_back(run);
        }
        return joined;
    }

private:
    quint32 take_in_block(quint64 size)
    {
        std::size_t node = 1;
        while (node < leaves_)
            node = room_[2 * node] >= size ? 2 * node : 2 * node + 1;
        const std::size_t block = node - leaves_;
        const quint64 address = cursor_[block];
        cursor_[block] += size;
        set_room(block);
        return quint32(address);
    }

    std::optional<quint32> take_across_blocks(quint64 size)
    {
        if (joined_size_ != size)
            find_joined(size);
        for (auto at = joined_.begin(); at != joined_.end(); ++at) {
            address::CidrBlock& candidate = at->second;
            if (candidate.size() < size)
                continue;
            const quint64 first = candidate.network;
            fill(first, first + size);
            // What the candidate has left, as aligned blocks, keeps its place.
            std::vector<address::CidrBlock> rest;
            if (first + size < candidate.end())
                address::append_blocks({address::Address(first + size), address::Address(candidate.end() - 1)}, rest);
            const std::size_t place = at->first;
            at = joined_.erase(at);
            for (const address::CidrBlock& block : rest)
                at = std::next(joined_.insert(at, {place, block}));
            return quint32(first);
        }
        return std::nullopt;
    }

    // The candidates for `size`: the untouched blocks' union as its fewest
    // blocks, in the order of each one's first block in the pool.
    void find_joined(quint64 size)
    {
        joined_size_ = size;
        joined_.clear();
        std::vector<address::AddressRange> ranges;
        for (const std::size_t i : by_address_) {
            if (cursor_[i] == pool_[i].network && end_[i] > cursor_[i])
                ranges.push_back(pool_[i].range());
        }
        const std::vector<address::CidrBlock> blocks = address::AddressSet::from_ranges(ranges).blocks();
        std::vector<std::size_t> place(blocks.size(), pool_.size());
        std::size_t b = 0;
        for (const std::size_t i : by_address_) {
            if (cursor_[i] != pool_[i].network || end_[i] == cursor_[i])
                continue;
            while (blocks[b].last() < pool_[i].network)
                ++b;
            place[b] = std::min(place[b], i);
        }
        for (std::size_t j = 0; j < blocks.size(); ++j)
            joined_.emplace_back(place[j], blocks[j]);
        std::stable_sort(joined_.begin(), joined_.end(),
            [](const auto& x, const auto& y) { return x.first < y.first; });
    }

    // Marks every pool block inside first..end-1 full.
    void fill(quint64 first, quint64 end)
    {
        auto at = std::lower_bound(by_address_.begin(), by_address_.end(), first,
            [&](std::size_t i, quint64 a) { return pool_[i].network < a; });
        for (; at != by_address_.end() && pool_[*at].network < end; ++at) {
            cursor_[*at] = end_[*at];
            set_room(*at);
        }
    }

    void set_room(std::size_t block)
    {
        std::size_t node = leaves_ + block;
        room_[node] = end_[block] - cursor_[block];
        for (node /= 2; node >= 1; node /= 2)
            room_[node] = std::max(room_[2 * node], room_[2 * node + 1]);
    }

    const std::vector<address::CidrBlock>& pool_;
    std::size_t leaves_ = 1;
    std::vector<quint64> room_; // tree nodes 1.., leaves from leaves_
    std::vector<quint64> cursor_;
    std::vector<quint64> end_;
    std::vector<std::size_t> by_address_; // pool indices by network
    quint64 joined_size_ = 0;             // the size joined_ was worked out for
    std::vector<std::pair<std::size_t, address::CidrBlock>> joined_; // place in the pool, block
};

} // namespace

quint64 hosts_with_growth(quint32 hosts, int growth_percent)
{
    const quint64 percent = quint64(std::clamp(growth_percent, 0, max_growth_percent));
    return hosts + (quint64(hosts) * percent + 99) / 100;
}

std::optional<int> needed_prefix_length(quint64 hosts, bool point_to_point)
{
    if (point_to_point && hosts <= 2)
        return hosts <= 1 ? 32 : 31;
    if (hosts > address::block_size(0) - 2)
        return std::nullopt;
    // The fewest host bits h with 2^h - 2 >= hosts, at least 2.
    const int host_bits = std::max(2, int(std::bit_width(hosts + 1)));
    return 32 - host_bits;
}

quint64 usable_hosts(int prefix_length)
{
    if (prefix_length >= 31)
        return prefix_length == 31 ? 2 : 1;
    return address::block_size(prefix_length) - 2;
}

HostRange host_range(address::CidrBlock block)
{
    const quint32 last = quint32(block.end() - 1);
    if (block.prefix_length >= 31)
        return {block.network, last, std::nullopt};
    return {block.network + 1, last - 1, last};
}

std::vector<std::optional<quint32>> place_largest_first(
    const std::vector<address::CidrBlock>& pool, std::span<const int> prefix_lengths)
{
    PoolCursors cursors(pool);
    std::vector<std::optional<quint32>> networks;
    networks.reserve(prefix_lengths.size());
    for (const int prefix_length : prefix_lengths)
        networks.push_back(cursors.take(address::block_size(prefix_length)));
    return networks;
}

Plan make_plan(std::vector<address::CidrBlock> pool, std::vector<Requirement> requirements, PlanOptions options)
{
    Plan plan;
    plan.options = options;
    for (const address::CidrBlock& block : pool)
        plan.pool_addresses += address::block_size(block.prefix_length);

    // Largest first, ties in input order: the prefix length in the high
    // half of one sort key, the index in the low half.
    std::vector<quint64> order;
    order.reserve(requirements.size());
    std::vector<std::optional<int>> needed(requirements.size());
    for (std::size_t i = 0; i < requirements.size(); ++i) {
        needed[i] = requirements[i].prefix_length ? requirements[i].prefix_length
                                                  : needed_prefix_length(hosts_with_growth(requirements[i].hosts,
                                                                             options.growth_percent),
                                                        options.point_to_point);
        if (needed[i])
            order.push_back(quint64(*needed[i]) << 32 | quint64(i));
    }
    // A list written largest first needs no sort.
    if (!std::is_sorted(order.begin(), order.end()))
        std::sort(order.begin(), order.end());

    PoolCursors cursors(pool);
    std::vector<bool> placed(requirements.size(), false);
    plan.subnets.reserve(order.size());
    for (const quint64 key : order) {
        const int prefix_length = int(key >> 32);
        const std::size_t index = std::size_t(key & 0xFFFFFFFFu);
        const std::optional<quint32> network = cursors.take(address::block_size(prefix_length));
        if (!network)
            continue;
        placed[index] = true;
        plan.subnets.push_back({index, {*network, prefix_length}});
        plan.addresses_allocated += address::block_size(prefix_length);
        plan.hosts_placed += requirements[index].hosts;
    }
    for (std::size_t i = 0; i < requirements.size(); ++i) {
        if (!placed[i])
            plan.unplaced.push_back({i, needed[i]});
    }
    for (const auto& [first, end] : cursors.free_runs()) {
        if (first < end)
            address::append_blocks({address::Address(first), address::Address(end - 1)}, plan.free);
    }

    plan.pool = std::move(pool);
    plan.requirements = std::move(requirements);
    return plan;
}

std::optional<int> largest_free_prefix_length(const Plan& plan)
{
    std::optional<int> largest;
    for (const address::CidrBlock& block : plan.free) {
        if (!largest || block.prefix_length < *largest)
            largest = block.prefix_length;
    }
    return largest;
}

} // namespace netcalc::vlsm
