#include "core/summarise/best_cover.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <limits>
#include <thread>

namespace netcalc::summarise {
namespace {

// Added addresses within one block never exceed 2^32 - 1 (a block holds at
// least one address of the set), and neither does their sum over disjoint
// blocks, so 32 bits hold every value of the programme.
using Added = std::uint32_t;

// row[j] = min(row[j], left + right[j]) for j < count.
void relax(Added* __restrict row, const Added* __restrict right, Added left, std::size_t count)
{
    for (std::size_t j = 0; j < count; ++j) {
        const Added sum = left + right[j];
        row[j] = row[j] < sum ? row[j] : sum;
    }
}

// The trie of the exact blocks with only its branching nodes: leaves
// 0..E-1 are the exact blocks, node E + g joins the leaves on either side
// of gap g (between leaf g and leaf g + 1) at their smallest common block.
class Trie
{
public:
    explicit Trie(const std::vector<address::CidrBlock>& exact) : exact_(exact)
    {
        const std::size_t leaves = exact.size();
        const std::size_t gaps = leaves - 1;
        left_.assign(gaps, 0);
        right_.assign(gaps, 0);
        prefix_.resize(gaps);
        for (std::size_t g = 0; g < gaps; ++g)
            prefix_[g] = std::countl_zero(address::Address(exact[g].network ^ exact[g + 1].network));
        // A Cartesian tree of the gaps by prefix length: a shorter common
        // prefix is an ancestor. Stack-built in one pass.
        std::vector<std::uint32_t> stack;
        for (std::uint32_t g = 0; g < gaps; ++g) {
            std::uint32_t last = no_node;
            while (!stack.empty() && prefix_[stack.back()] > prefix_[g]) {
                last = stack.back();
                stack.pop_back();
            }
            left_[g] = last == no_node ? g : std::uint32_t(leaves) + last;
            right_[g] = g + 1;
            if (!stack.empty())
                right_[stack.back()] = std::uint32_t(leaves) + g;
            stack.push_back(g);
        }
        root_ = gaps == 0 ? 0 : std::uint32_t(leaves) + stack.front();
    }

    std::uint32_t root() const { return root_; }
    std::size_t leaves() const { return exact_.size(); }
    bool is_leaf(std::uint32_t node) const { return node < exact_.size(); }
    std::uint32_t left(std::uint32_t node) const { return left_[node - exact_.size()]; }
    std::uint32_t right(std::uint32_t node) const { return right_[node - exact_.size()]; }

    address::CidrBlock block(std::uint32_t node) const
    {
        if (is_leaf(node))
            return exact_[node];
        const std::size_t g = node - exact_.size();
        return {address::Address(exact_[g].network & address::netmask_of(prefix_[g])), prefix_[g]};
    }

private:
    static constexpr std::uint32_t no_node = std::numeric_limits<std::uint32_t>::max();

    const std::vector<address::CidrBlock>& exact_;
    std::vector<std::uint32_t> left_;
    std::vector<std::uint32_t> right_;
    std::vector<int> prefix_;
    std::uint32_t root_ = 0;
};

// The least added addresses per node and count of blocks, f[node][k - 1]
// for k = 1..min(leaves below, budget), kept in one arena laid out in a
// first pass, so that disjoint subtrees fill disjoint parts of it and can
// be computed on several threads at once.
class Programme
{
public:
    Programme(const Trie& trie, int budget) : trie_(trie), budget_(std::size_t(budget))
    {
        const std::size_t nodes = 2 * trie.leaves() - 1;
        offset_.resize(nodes);
        length_.resize(nodes);
        covered_.resize(nodes);
        std::size_t size = 0;
        post_order(trie_.root(), [&](std::uint32_t node) {
            if (trie_.is_leaf(node)) {
                length_[node] = 1;
                covered_[node] = trie_.block(node).size();
            } else {
                const std::uint32_t a = trie_.left(node);
                const std::uint32_t b = trie_.right(node);
                length_[node] = std::min(length_[a] + length_[b], budget_);
                covered_[node] = covered_[a] + covered_[b];
            }
            offset_[node] = size;
            size += length_[node];
            return true;
        });
        arena_.assign(size, 0);
    }

    bool run(const work::StopToken& stop_token)
    {
        // The subtrees below a frontier of the largest nodes are computed
        // in parallel, the few nodes above it afterwards.
        std::vector<std::uint32_t> frontier{trie_.root()};
        std::vector<std::uint32_t> above;
        const std::size_t tasks = 4 * std::max(1u, std::thread::hardware_concurrency());
        while (frontier.size() < tasks) {
            const auto largest = std::max_element(frontier.begin(), frontier.end(),
                [this](std::uint32_t x, std::uint32_t y) { return work(x) < work(y); });
            if (trie_.is_leaf(*largest) || work(*largest) < parallel_work)
                break;
            above.push_back(*largest);
            const std::uint32_t node = *largest;
            *largest = trie_.left(node);
            frontier.push_back(trie_.right(node));
        }

        std::atomic<bool> stop = false;
        std::atomic<std::size_t> next = 0;
        const auto work_through = [&] {
            for (std::size_t t = next++; t < frontier.size() && !stop; t = next++)
                subtree(frontier[t], stop);
        };
        std::vector<std::thread> workers;
        const std::size_t threads = std::min<std::size_t>(frontier.size(), std::thread::hardware_concurrency());
        for (std::size_t i = 1; i < threads; ++i)
            workers.emplace_back(work_through);
        // This thread works too, and asks whether to go on between subtrees.
        for (std::size_t t = next++; t < frontier.size() && !stop; t = next++) {
            subtree(frontier[t], stop);
            if (stop_token.stop_requested())
                stop = true;
        }
        for (std::thread& worker : workers)
            worker.join();
        if (stop || stop_token.stop_requested())
            return false;
        // Parents after children: the nodes above the frontier were split
        // largest first, so their reverse order has every child before it.
        for (auto node = above.rbegin(); node != above.rend(); ++node)
            join(*node);
        return true;
    }

    // The chosen blocks, in address order.
    std::vector<address::CidrBlock> cover() const
    {
        const std::uint32_t root = trie_.root();
        const Added* f = values(root);
        std::size_t count = length_[root];
        // The fewest blocks that reach the least added addresses.
        while (count > 1 && f[count - 2] == f[count - 1])
            --count;
        std::vector<address::CidrBlock> out;
        std::vector<std::pair<std::uint32_t, std::size_t>> stack{{root, count}};
        while (!stack.empty()) {
            const auto [node, k] = stack.back();
            stack.pop_back();
            if (k == 1) {
                out.push_back(trie_.block(node));
                continue;
            }
            const std::uint32_t a = trie_.left(node);
            const std::uint32_t b = trie_.right(node);
            const Added* fa = values(a);
            const Added* fb = values(b);
            const Added target = values(node)[k - 1];
            std::size_t i = std::max<std::size_t>(1, k > length_[b] ? k - length_[b] : 1);
            while (fa[i - 1] + fb[k - i - 1] != target)
                ++i;
            stack.push_back({b, k - i});
            stack.push_back({a, i});
        }
        return out;
    }

private:
    // Below this much work a subtree is not split further.
    static constexpr std::size_t parallel_work = std::size_t(1) << 16;

    // A node's part of the work, roughly: its row length squared.
    std::size_t work(std::uint32_t node) const { return trie_.is_leaf(node) ? 0 : length_[node] * length_[node]; }

    // Children before parents: an explicit post-order walk; `visit` returns
    // false to stop it.
    template <typename Visit>
    void post_order(std::uint32_t top, Visit visit) const
    {
        std::vector<std::pair<std::uint32_t, bool>> stack{{top, false}};
        while (!stack.empty()) {
            const auto [node, children_done] = stack.back();
            stack.pop_back();
            if (!trie_.is_leaf(node) && !children_done) {
                stack.push_back({node, true});
                stack.push_back({trie_.right(node), false});
                stack.push_back({trie_.left(node), false});
                continue;
            }
            if (!visit(node))
                return;
        }
    }

    void subtree(std::uint32_t top, const std::atomic<bool>& stop)
    {
        std::size_t steps = 0;
        post_order(top, [&](std::uint32_t node) {
            if (!trie_.is_leaf(node))
                join(node);
            return ++steps % 1024 != 0 || !stop;
        });
    }

    const Added* values(std::uint32_t node) const { return arena_.data() + offset_[node]; }

    void join(std::uint32_t node)
    {
        const std::uint32_t a = trie_.left(node);
        const std::uint32_t b = trie_.right(node);
        const std::size_t la = length_[a];
        const std::size_t lb = length_[b];
        const std::size_t length = length_[node];
        Added* out = arena_.data() + offset_[node];
        std::fill(out, out + length, std::numeric_limits<Added>::max());
        const Added* fa = values(a);
        const Added* fb = values(b);
        // out[i + j + 1] = min over splits of fa[i] + fb[j]: i + 1 blocks on
        // the left, j + 1 on the right. The inner loop is the programme's
        // time; written plainly, with no aliasing, compilers vectorise it.
        for (std::size_t i = 0; i < la && i + 1 < length; ++i)
            relax(out + i + 1, fb, fa[i], std::min(lb, length - 1 - i));
        out[0] = Added(trie_.block(node).size() - covered_[node]);
    }

    const Trie& trie_;
    std::size_t budget_;
    std::vector<Added> arena_;
    std::vector<std::size_t> offset_;
    std::vector<std::size_t> length_;
    std::vector<address::AddressCount> covered_;
};

} // namespace

std::optional<std::vector<address::CidrBlock>> best_cover(const std::vector<address::CidrBlock>& exact, int budget,
    const work::StopToken& stop)
{
    if (exact.empty() || std::size_t(budget) >= exact.size())
        return exact;
    const Trie trie(exact);
    Programme programme(trie, std::max(budget, 1));
    if (!programme.run(stop))
        return std::nullopt;
    return programme.cover();
}

} // namespace netcalc::summarise
