#include "core/vlsm/plan.h"

#include <algorithm>
#include <bit>

namespace netcalc::vlsm {
namespace {

// The space still free in each pool block, which is always one run from the
// block's cursor to its end: blocks are handed out largest first, so every
// cursor is aligned to every later, smaller size. A max-tree over the runs
// finds the first block, in pool order, with room for a size in O(log b).
class PoolCursors
{
public:
    explicit PoolCursors(const std::vector<address::CidrBlock>& pool)
    {
        while (leaves_ < pool.size())
            leaves_ *= 2;
        room_.assign(2 * leaves_, 0);
        cursor_.reserve(pool.size());
        end_.reserve(pool.size());
        for (std::size_t i = 0; i < pool.size(); ++i) {
            cursor_.push_back(pool[i].network);
            end_.push_back(pool[i].end());
            room_[leaves_ + i] = address::block_size(pool[i].prefix_length);
        }
        for (std::size_t node = leaves_ - 1; node >= 1; --node)
            room_[node] = std::max(room_[2 * node], room_[2 * node + 1]);
    }

    // The address given out for `size` addresses, or none when no block
    // has that much room left.
    std::optional<quint32> take(quint64 size)
    {
        if (room_[1] < size)
            return std::nullopt;
        std::size_t node = 1;
        while (node < leaves_)
            node = room_[2 * node] >= size ? 2 * node : 2 * node + 1;
        const std::size_t block = node - leaves_;
        const quint64 address = cursor_[block];
        cursor_[block] += size;
        room_[node] = end_[block] - cursor_[block];
        for (node /= 2; node >= 1; node /= 2)
            room_[node] = std::max(room_[2 * node], room_[2 * node + 1]);
        return quint32(address);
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
    std::size_t leaves_ = 1;
    std::vector<quint64> room_; // tree nodes 1.., leaves from leaves_
    std::vector<quint64> cursor_;
    std::vector<quint64> end_;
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
        needed[i] = needed_prefix_length(
            hosts_with_growth(requirements[i].hosts, options.growth_percent), options.point_to_point);
        if (needed[i])
            order.push_back(quint64(*needed[i]) << 32 | quint64(i));
    }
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
