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
        while (m_leaves < pool.size())
            m_leaves *= 2;
        m_room.assign(2 * m_leaves, 0);
        m_cursor.reserve(pool.size());
        m_end.reserve(pool.size());
        for (std::size_t i = 0; i < pool.size(); ++i) {
            m_cursor.push_back(pool[i].network);
            m_end.push_back(pool[i].end());
            m_room[m_leaves + i] = address::block_size(pool[i].prefix_length);
        }
        for (std::size_t node = m_leaves - 1; node >= 1; --node)
            m_room[node] = std::max(m_room[2 * node], m_room[2 * node + 1]);
    }

    // The address given out for `size` addresses, or none when no block
    // has that much room left.
    std::optional<quint32> take(quint64 size)
    {
        if (m_room[1] < size)
            return std::nullopt;
        std::size_t node = 1;
        while (node < m_leaves)
            node = m_room[2 * node] >= size ? 2 * node : 2 * node + 1;
        const std::size_t block = node - m_leaves;
        const quint64 address = m_cursor[block];
        m_cursor[block] += size;
        m_room[node] = m_end[block] - m_cursor[block];
        for (node /= 2; node >= 1; node /= 2)
            m_room[node] = std::max(m_room[2 * node], m_room[2 * node + 1]);
        return quint32(address);
    }

    // The free runs, lowest first, touching runs joined.
    std::vector<std::pair<quint64, quint64>> free_runs() const
    {
        std::vector<std::pair<quint64, quint64>> runs;
        for (std::size_t i = 0; i < m_cursor.size(); ++i) {
            if (m_cursor[i] < m_end[i])
                runs.emplace_back(m_cursor[i], m_end[i]);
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
    std::size_t m_leaves = 1;
    std::vector<quint64> m_room; // tree nodes 1.., leaves from m_leaves
    std::vector<quint64> m_cursor;
    std::vector<quint64> m_end;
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
