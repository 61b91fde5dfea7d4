#include "core/acl/prefix_table.h"

#include "core/address/address_set.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace netcalc::acl {

namespace {

// The fewest lines below a node when permit (index 0) or deny (index 1)
// comes from above it.
using LineCosts = std::array<std::int64_t, 2>;

constexpr int permit_index = 0;
constexpr int deny_index = 1;

constexpr LineCosts permitted_leaf{0, 1};
constexpr LineCosts denied_leaf{1, 0};

constexpr Action action_at(int index) { return index == permit_index ? Action::permit : Action::deny; }

// Whether a node with these two children costs less with a line of its own
// than without, for `inherited` from above; the node's costs follow.
bool takes_line(const LineCosts& a, const LineCosts& b, int inherited)
{
    const int other = 1 - inherited;
    return 1 + a[other] + b[other] < a[inherited] + b[inherited];
}

LineCosts costs_of_pair(const LineCosts& a, const LineCosts& b)
{
    LineCosts costs;
    for (int h = 0; h < 2; ++h)
        costs[h] = std::min(a[h] + b[h], 1 + a[1 - h] + b[1 - h]);
    return costs;
}

template <class F>
class PrefixTable
{
public:
    using Bits = typename F::Bits;
    using Block = address::Block<F>;

    explicit PrefixTable(std::span<const Block> blocks) : blocks_(blocks) {}

    std::vector<PrefixLine<F>> lines()
    {
        if (blocks_.empty())
            return {};
        nodes_.reserve(2 * blocks_.size());
        const int root = build(0, blocks_.size());
        // Deny comes from above the whole space: the list's implicit last line.
        place(root, 0, deny_index);
        std::sort(lines_.begin(), lines_.end(), [](const PrefixLine<F>& a, const PrefixLine<F>& b) {
            if (a.block.prefix_length != b.block.prefix_length)
                return a.block.prefix_length > b.block.prefix_length;
            return a.block.network < b.block.network;
        });
        return std::move(lines_);
    }

private:
    // A block of the input (no children) or a node with two children, each
    // child below a run of one-child nodes from this node's depth + 1 down.
    struct Node {
        Bits prefix;
        int length;
        int left = -1;
        int right = -1;
        LineCosts costs; // the node's own
    };

    static Bits bit_at(int depth) { return Bits(1) << (F::width - 1 - depth); }

    static int common_length(Bits a, Bits b)
    {
        const Bits differ = a ^ b;
        int length = 0;
        while (length < F::width && (differ & bit_at(length)) == 0)
            ++length;
        return length;
    }

    static Block block_at(Bits address, int length)
    {
        return {Bits(address & address::netmask_of<F>(length)), length};
    }

    // The costs at the top of `steps` one-child nodes above a node with
    // `costs`, each node's other child denied. Past two steps they repeat.
    static LineCosts above_run(LineCosts costs, int steps)
    {
        for (int i = 0; i < steps; ++i) {
            const LineCosts next = costs_of_pair(costs, denied_leaf);
            if (next == costs)
                break;
            costs = next;
        }
        return costs;
    }

    // The costs seen from `depth`, the top of the run above node `index`.
    LineCosts seen_from(int index, int depth) const
    {
        return above_run(nodes_[std::size_t(index)].costs, nodes_[std::size_t(index)].length - depth);
    }

    // The node of the blocks [first, last), its costs worked out.
    int build(std::size_t first, std::size_t last)
    {
        const int index = int(nodes_.size());
        nodes_.push_back({});
        if (last - first == 1) {
            nodes_[std::size_t(index)] = {blocks_[first].network, blocks_[first].prefix_length, -1, -1, permitted_leaf};
            return index;
        }
        // Disjoint blocks part at a depth above both ends' lengths.
        const int depth = common_length(blocks_[first].network, blocks_[last - 1].network);
        const Bits bit = bit_at(depth);
        const auto middle = std::partition_point(blocks_.begin() + std::ptrdiff_t(first),
            blocks_.begin() + std::ptrdiff_t(last), [bit](const Block& block) { return (block.network & bit) == 0; });
        const std::size_t split = std::size_t(middle - blocks_.begin());
        const int left = build(first, split);
        const int right = build(split, last);
        const LineCosts costs = costs_of_pair(seen_from(left, depth + 1), seen_from(right, depth + 1));
        nodes_[std::size_t(index)] = {block_at(blocks_[first].network, depth).network, depth, left, right, costs};
        return index;
    }

    // Puts the lines of node `index` and of the run above it from `depth`,
    // `inherited` coming from above.
    void place(int index, int depth, int inherited)
    {
        const Node node = nodes_[std::size_t(index)];
        // The run's nodes from the top: each has the path's next node and a
        // denied block beside it.
        for (int d = depth; d < node.length; ++d) {
            const LineCosts below = seen_from(index, d + 1);
            if (takes_line(below, denied_leaf, inherited)) {
                inherited = 1 - inherited;
                lines_.push_back({action_at(inherited), block_at(node.prefix, d)});
            }
            if (inherited == permit_index)
                lines_.push_back({Action::deny, block_at(Bits(node.prefix ^ bit_at(d)), d + 1)});
        }
        if (node.left < 0) {
            if (inherited == deny_index)
                lines_.push_back({Action::permit, block_at(node.prefix, node.length)});
            return;
        }
        const LineCosts left = seen_from(node.left, node.length + 1);
        const LineCosts right = seen_from(node.right, node.length + 1);
        if (takes_line(left, right, inherited)) {
            inherited = 1 - inherited;
            lines_.push_back({action_at(inherited), block_at(node.prefix, node.length)});
        }
        place(node.left, node.length + 1, inherited);
        place(node.right, node.length + 1, inherited);
    }

    std::span<const Block> blocks_;
    std::vector<Node> nodes_;
    std::vector<PrefixLine<F>> lines_;
};

} // namespace

template <class F>
std::vector<PrefixLine<F>> fewest_prefix_lines(std::span<const address::Block<F>> blocks)
{
    return PrefixTable<F>(blocks).lines();
}

template std::vector<PrefixLine<address::V4>> fewest_prefix_lines<address::V4>(
    std::span<const address::Block<address::V4>>);
template std::vector<PrefixLine<address::V6>> fewest_prefix_lines<address::V6>(
    std::span<const address::Block<address::V6>>);

AclLines fewest_prefix_acl_lines(const RangeList& set)
{
    const std::vector<address::CidrBlock> blocks = address::fewest_blocks(set);
    AclLines lines;
    for (const PrefixLine<address::V4>& line : fewest_prefix_lines<address::V4>(blocks))
        lines.push_back({line.action, cube_of(line.block)});
    return lines;
}

} // namespace netcalc::acl
