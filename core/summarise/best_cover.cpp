#include "core/summarise/best_cover.h"

#include "core/address/leading_zeros.h"
#include "core/summarise/wide_cost.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <queue>
#include <thread>

namespace netcalc::summarise {
namespace {

// The numbers a cover of each family counts with. Added addresses: below
// 2^32 (IPv4) or 2^128 (IPv6) within one block that holds an address of the
// set, and so over disjoint blocks too. A price per block is counted in
// 1/scale of an added address: the scale, a power of two, lets a price fall
// between whole addresses (the best price for N blocks is often a
// fraction), and costs (a price times a count of blocks, plus scaled
// addresses) are counted in the same unit. For IPv4 the scale is the
// largest that keeps every cost below 2^63; IPv6 counts whole addresses in
// a 256-bit cost.
template <class F>
struct CoverNumbers;

template <>
struct CoverNumbers<address::V4> {
    using Added = std::uint64_t;
    using Stored = std::uint32_t; // a node's added addresses, below 2^32
    using Cost = std::uint64_t;
    using Value = std::uint32_t;  // the full programme's table
};

template <>
struct CoverNumbers<address::V6> {
    using Added = address::Uint128;
    using Stored = address::Uint128;
    using Cost = WideCost;
    using Value = address::Uint128;
};

// The cover search for one family: the trie of the exact blocks, the
// pricing and the programmes over it.
template <class F>
class CoverSearch
{
public:
    using CidrBlock = address::Block<F>;

    static std::optional<std::vector<CidrBlock>> run(const std::vector<CidrBlock>& exact, int budget,
        const work::StopToken& stop);

private:
    using Address = typename F::Bits;
    using Added = typename CoverNumbers<F>::Added;
    using Price = Added;
    using Cost = typename CoverNumbers<F>::Cost;

    // scale × added + price × blocks, in full.
    static Cost cost_of(Price scale, Added added, Price price, std::uint64_t blocks)
    {
        return Cost(scale) * Cost(added) + Cost(price) * Cost(blocks);
    }
    static double to_double(Cost cost) { return double(cost); }

    // The price nearest `guess` within lo..hi (lo <= hi): a double's guess
    // may fall outside the bracket once rounded.
    static Price within(double guess, Price lo, Price hi)
    {
        const double top = double(hi);
        const Price price = !(guess > 0) ? Price(0) : guess >= top ? hi : Price(guess);
        return std::clamp(price, lo, hi);
    }

    // 2^host_bits, where the whole IPv6 space's 2^128 is 0: the trie's sums
    // and differences of sizes come out right all the same.
    static Added size_of(const CidrBlock& block)
    {
        return block.host_bits() >= int(8 * sizeof(Added)) ? Added(0) : Added(Added(1) << block.host_bits());
    }

    static Price scale_for(Added root_added, std::size_t leaves)
    {
        const double room = 0x1p61 / ((double(root_added) + 1) * (double(leaves) + 1));
        Price scale = 1;
        while (scale < (Price(1) << 20) && 2 * double(scale) <= room)
            scale *= 2;
        return scale;
    }

    static constexpr std::uint32_t no_node = std::numeric_limits<std::uint32_t>::max();

    // How often, in nodes, a long pass asks whether to go on.
    static constexpr std::size_t steps_between_asks = std::size_t(1) << 14;

    // The trie of the exact blocks with only its branching nodes, in post-order:
    // children before their parent, the root last, and every internal node's
    // right child just before it. A subtree is the run of nodes ending at its
    // top, so the chosen blocks of any cover come out in address order when
    // taken by node number.
    class CoverTrie
    {
    public:
        explicit CoverTrie(const std::vector<CidrBlock>& exact)
        {
            const std::size_t nodes = 2 * exact.size() - 1;
            left_.reserve(nodes);
            added_.reserve(nodes);
            leaves_.reserve(nodes);
            block_.reserve(nodes);
            // The leaves come in address order; the gap after each is joined at
            // the smallest block holding the leaves on both sides. A join is
            // complete when a later gap's block is larger (its prefix shorter):
            // then everything to its right is in place, and it follows it.
            struct Join
            {
                CidrBlock block;
                std::uint32_t left;
            };
            std::vector<Join> open;
            add_leaf(exact.front());
            for (std::size_t g = 0; g + 1 < exact.size(); ++g) {
                const int prefix = address::leading_zeros(Address(exact[g].network ^ exact[g + 1].network));
                while (!open.empty() && open.back().block.prefix_length > prefix) {
                    add_join(open.back().block, open.back().left);
                    open.pop_back();
                }
                open.push_back({{Address(exact[g].network & address::netmask_of<F>(prefix)), prefix}, size() - 1});
                add_leaf(exact[g + 1]);
            }
            while (!open.empty()) {
                add_join(open.back().block, open.back().left);
                open.pop_back();
            }
        }

        std::uint32_t size() const { return std::uint32_t(left_.size()); }
        std::uint32_t root() const { return size() - 1; }
        bool is_leaf(std::uint32_t node) const { return left_[node] == no_node; }
        std::uint32_t left(std::uint32_t node) const { return left_[node]; }
        static std::uint32_t right(std::uint32_t node) { return node - 1; }
        // The first node of the subtree under `node`.
        std::uint32_t first(std::uint32_t node) const { return node + 2 - 2 * leaves_[node]; }
        std::uint32_t leaves(std::uint32_t node) const { return leaves_[node]; }
        // The addresses outside the set when `node` is one block.
        Added added(std::uint32_t node) const { return added_[node]; }
        CidrBlock block(std::uint32_t node) const { return block_[node]; }

    private:
        void add_leaf(CidrBlock block)
        {
            left_.push_back(no_node);
            added_.push_back(0);
            leaves_.push_back(1);
            block_.push_back(block);
        }

        // A join of `left` and the node just added.
        void add_join(CidrBlock block, std::uint32_t left)
        {
            const std::uint32_t right = size() - 1;
            // Its addresses outside the set: those of its children, and those
            // of the block outside both.
            const Added added = Added(added_[left]) + added_[right] + size_of(block) - size_of(block_[left])
                - size_of(block_[right]);
            left_.push_back(left);
            added_.push_back(typename CoverNumbers<F>::Stored(added));
            leaves_.push_back(leaves_[left] + leaves_[right]);
            block_.push_back(block);
        }

        std::vector<std::uint32_t> left_;
        std::vector<typename CoverNumbers<F>::Stored> added_;
        std::vector<std::uint32_t> leaves_;
        std::vector<CidrBlock> block_;
    };

    // The cheapest covers when every block costs `price` besides the addresses
    // it adds: per node the least cost of a cover of its leaves (one block
    // there, or the cheapest covers of both children) and its count of blocks.
    // Where both cost the same, it takes the one block. Raising the
    // price never splits a node that was one block: joining saves at least one
    // price more than it did, so the counts fall as the price rises, and a
    // cover of N blocks that is cheapest at some price adds the fewest
    // addresses of any cover by at most N blocks.
    struct Pricing
    {
        Price scale = 1;
        Price price = 0;
        std::vector<Cost> cost; // scaled
        std::vector<std::uint32_t> blocks;

        // The cost of one block at `node`.
        Cost joined(const CoverTrie& trie, std::uint32_t node) const { return cost_of(scale, trie.added(node), price, 1); }

        // The least added addresses any cover by at most `budget` blocks can
        // have: its cost at this price, less the price of `budget` blocks, is
        // at least the root's.
        Added lower_bound(std::size_t budget) const
        {
            const Cost blocks_price = Cost(price) * Cost(budget);
            return cost.back() > blocks_price ? Added((cost.back() - blocks_price + Cost(scale - 1)) / scale) : 0;
        }
    };

    // Prices the whole trie at `price` (in 1/scale addresses) into `out`;
    // false when `stop` asked to stop.
    static bool price_covers(const CoverTrie& trie, Price scale, Price price, Pricing& out, const work::StopToken& stop)
    {
        const std::uint32_t nodes = trie.size();
        out.scale = scale;
        out.price = price;
        out.cost.resize(nodes);
        out.blocks.resize(nodes);
        Cost* cost = out.cost.data();
        std::uint32_t* blocks = out.blocks.data();
        for (std::uint32_t node = 0; node < nodes; ++node) {
            if (trie.is_leaf(node)) {
                cost[node] = price;
                blocks[node] = 1;
                continue;
            }
            const std::uint32_t a = trie.left(node);
            const std::uint32_t b = CoverTrie::right(node);
            const Cost apart = cost[a] + cost[b];
            const Cost joined = cost_of(scale, trie.added(node), price, 1);
            if (joined <= apart) {
                cost[node] = joined;
                blocks[node] = 1;
            } else {
                cost[node] = apart;
                blocks[node] = blocks[a] + blocks[b];
            }
            if (node % steps_between_asks == 0 && stop.stop_requested())
                return false;
        }
        return true;
    }

    // The trie's nodes whose choice a bracket of prices leaves open, for
    // pricing many times inside a narrowing bracket. A node that is one block
    // at the bracket's low end is one block at every price above it, and a node
    // split at the high end is split below it (one block saves a price more than
    // the children's cheapest covers for every unit the price rises, since they
    // hold two blocks at least). So those drop out: one block becomes a fixed
    // part (its added addresses plus one price) of the open node above it, a
    // split node hands its open children and fixed parts to its own. The open
    // nodes are kept in post-order, each with the count of open children just
    // before it and the sum of its fixed parts.
    class OpenNodes
    {
    public:
        // The nodes left open by a first pricing of the whole trie at the
        // bracket's new low end (`raised`) or high end.
        OpenNodes(const CoverTrie& trie, const Pricing& first, bool raised) : scale_(first.scale)
        {
            rebuild(trie, trie.size(), raised, [&](std::uint32_t node) {
                if (trie.is_leaf(node))
                    return Entry{true, {node, 0, 0, 1, 1}, 0, true};
                return Entry{false, {node, 0, 0, 0, 2 * trie.leaves(node) - 1}, trie.first(node), first.blocks[node] == 1};
            });
        }

        // The root's cheapest cost at `price`, inside the bracket, and the
        // fewest blocks that reach it; remembers each open node's choice.
        std::pair<Cost, std::uint64_t> price(const CoverTrie& trie, Price price)
        {
            stack_.clear();
            for (std::size_t i = 0; i < nodes_.size(); ++i) {
                const Open& open = nodes_[i];
                Cost apart = cost_of(scale_, open.fixed_added, price, open.fixed_blocks);
                std::uint64_t blocks = open.fixed_blocks;
                for (std::uint32_t c = 0; c < open.children; ++c) {
                    apart += stack_.back().first;
                    blocks += stack_.back().second;
                    stack_.pop_back();
                }
                const Cost joined = cost_of(scale_, trie.added(open.node), price, 1);
                one_block_[i] = joined <= apart;
                stack_.push_back(one_block_[i] ? std::pair<Cost, std::uint64_t>{joined, 1} : std::pair{apart, blocks});
            }
            Cost cost = cost_of(scale_, fixed_added_, price, fixed_blocks_);
            std::uint64_t blocks = fixed_blocks_;
            for (const auto& part : stack_) {
                cost += part.first;
                blocks += part.second;
            }
            return {cost, blocks};
        }

        std::size_t size() const { return nodes_.size(); }
        // After a `price` at the new low end (`raised`) or high end of the
        // bracket: drops the nodes it decided.
        void narrow(const CoverTrie& trie, bool raised)
        {
            const std::vector<Open> old = std::move(nodes_);
            const std::vector<bool> one_block = std::move(one_block_);
            nodes_.clear();
            rebuild(trie, old.size(), raised, [&](std::size_t i) {
                return Entry{false, old[i], i + 1 - old[i].size, one_block[i]};
            });
        }

    private:
        struct Open
        {
            std::uint32_t node;
            std::uint32_t children;     // open children, just before it
            Added fixed_added;          // fixed parts: their added addresses
            std::uint32_t fixed_blocks; // and blocks
            std::uint32_t size;         // open nodes in its part, itself too
        };

        // One node of the sequence being narrowed, with the position where its
        // part begins and whether it was one block at the last price; a leaf
        // is a fixed part.
        struct Entry
        {
            bool fixed;
            Open open;
            std::size_t begins;
            bool one_block;
        };

        template <typename EntryAt>
        void rebuild(const CoverTrie& trie, std::size_t count, bool raised, EntryAt entry_at)
        {
            // What is pending for the parents: open nodes (their new position
            // and size) and fixed parts, each with where its part began.
            struct Item
            {
                bool open;
                std::uint32_t index_or_blocks;
                std::uint32_t size;
                Added added;
                std::size_t begins;
            };
            std::vector<Item> items;
            for (std::size_t i = 0; i < count; ++i) {
                Entry entry = entry_at(i);
                Open& open = entry.open;
                if (entry.fixed) {
                    items.push_back({false, open.fixed_blocks, 0, open.fixed_added, i});
                    continue;
                }
                if (!raised && !entry.one_block) {
                    // Split for good: its children and fixed parts go up.
                    items.push_back({false, open.fixed_blocks, 0, open.fixed_added, entry.begins});
                    continue;
                }
                std::uint32_t children = 0;
                std::uint32_t size = 1;
                std::size_t first_kept = nodes_.size();
                while (!items.empty() && items.back().begins >= entry.begins) {
                    const Item& item = items.back();
                    if (item.open) {
                        ++children;
                        size += item.size;
                        first_kept = item.index_or_blocks + 1 - item.size;
                    } else {
                        open.fixed_added += item.added;
                        open.fixed_blocks += item.index_or_blocks;
                    }
                    items.pop_back();
                }
                if (raised && entry.one_block) {
                    // One block for good: what lies under it goes.
                    nodes_.resize(first_kept);
                    items.push_back({false, 1, 0, trie.added(open.node), entry.begins});
                    continue;
                }
                open.children = children;
                open.size = size;
                nodes_.push_back(open);
                items.push_back({true, std::uint32_t(nodes_.size() - 1), size, 0, entry.begins});
            }
            for (const Item& item : items)
                if (!item.open) {
                    fixed_added_ += item.added;
                    fixed_blocks_ += item.index_or_blocks;
                }
            one_block_.assign(nodes_.size(), false);
        }

        Price scale_;
        std::vector<Open> nodes_;
        std::vector<bool> one_block_;
        std::vector<std::pair<Cost, std::uint64_t>> stack_;
        Added fixed_added_ = 0;     // fixed parts above every open node
        std::uint64_t fixed_blocks_ = 0;
    };

    // The least price at which the fewest-block cheapest cover has at most
    // `budget` blocks (1 < budget < leaves). The count falls as the price rises
    // and the root's cheapest cost is concave in the price, its slope the
    // count. Each probe is a secant of the count between the bracket's ends
    // when both counts are near the budget (the end that stays twice counts
    // half, so that one end cannot stall it), and otherwise where the root's
    // cost lines at the ends meet (which finds the price where the count falls
    // off a cliff to a few large blocks); a halving where two probes have not
    // halved the bracket. Each probe prices only the nodes the bracket leaves
    // open, fewer as it narrows.
    static std::optional<Price> find_price(const CoverTrie& trie, Price scale, std::size_t budget, std::size_t leaves,
        const work::StopToken& stop)
    {
        struct End
        {
            Price price;
            double cost;
            double blocks;
        };
        // Price 0 costs nothing and joins nothing (the exact blocks are the
        // fewest); the root's added addresses or more join everything.
        const Price top = std::max<Price>(1, scale * trie.added(trie.root()));
        End lo{0, 0, double(leaves)};
        End hi{top, to_double(cost_of(scale, trie.added(trie.root()), top, 1)), 1};
        const double wanted = double(budget);
        double lo_weight = 1;
        double hi_weight = 1;
        int kept_side = 0;
        int probes_since_halved = 0;
        Price width_before = hi.price - lo.price;
        // The first probe prices the whole trie, the next ones what it left open.
        std::optional<OpenNodes> open;
        while (hi.price - lo.price > 1) {
            // A halving is exact in prices, so the bracket narrows even where a
            // double cannot tell its ends apart (IPv6 prices up to 2^128).
            double guess = 0;
            std::optional<Price> halving;
            if (probes_since_halved >= 2) {
                if (lo.price > 0 && hi.price / lo.price > 2)
                    guess = std::sqrt(double(lo.price) * double(hi.price));
                else
                    halving = lo.price + (hi.price - lo.price) / 2;
            } else if (2 * hi.blocks >= wanted && lo.blocks <= 2 * wanted) {
                const double above = lo_weight * (lo.blocks - wanted);
                const double below = hi_weight * (wanted - hi.blocks);
                guess = double(lo.price) + above / (above + below) * double(hi.price - lo.price);
            } else {
                guess = (hi.cost - lo.cost + lo.blocks * double(lo.price) - hi.blocks * double(hi.price))
                    / (lo.blocks - hi.blocks);
            }
            const Price price = halving ? *halving : within(guess, lo.price + 1, hi.price - 1);
            Pricing whole;
            if (!open && !price_covers(trie, scale, price, whole, stop))
                return std::nullopt;
            const auto [cost, blocks] =
                open ? open->price(trie, price) : std::pair{whole.cost.back(), std::uint64_t(whole.blocks.back())};
            const End end{price, to_double(cost), double(blocks)};
            const bool raised = blocks > budget;
            if (raised) {
                lo = end;
                lo_weight = 1;
                if (kept_side == 1)
                    hi_weight /= 2;
                kept_side = 1;
            } else {
                hi = end;
                hi_weight = 1;
                if (kept_side == -1)
                    lo_weight /= 2;
                kept_side = -1;
            }
            if (open)
                open->narrow(trie, raised);
            else
                open.emplace(trie, whole, raised);
            const Price width = hi.price - lo.price;
            // Halved (written so that IPv6 widths near 2^128 do not overflow).
            if (width <= width_before / 2 || probes_since_halved >= 2) {
                width_before = width;
                probes_since_halved = 0;
            } else {
                ++probes_since_halved;
            }
            if (stop.stop_requested())
                return std::nullopt;
        }
        return hi.price;
    }

    // A cover: the chosen nodes, in node (and so address) order.
    using Choice = std::vector<std::uint32_t>;

    // The chosen nodes below `top` where `one_block` says a node is one block.
    template <typename OneBlock>
    static Choice walk_choice(const CoverTrie& trie, OneBlock one_block)
    {
        Choice out;
        std::vector<std::uint32_t> stack{trie.root()};
        while (!stack.empty()) {
            const std::uint32_t node = stack.back();
            stack.pop_back();
            if (trie.is_leaf(node) || one_block(node)) {
                out.push_back(node);
                continue;
            }
            stack.push_back(CoverTrie::right(node));
            stack.push_back(trie.left(node));
        }
        return out;
    }

    // A cover of exactly `budget` blocks among those cheapest at the pricing's
    // price, or no value when this finds none: from the cheapest cover with
    // the most blocks, nodes where one block costs the same as the cover below
    // them (ties, common where many gaps have the same size) are joined,
    // those saving most blocks first, while they do not overshoot. Such a cover
    // reaches the pricing's lower bound and so is optimal.
    static std::optional<Choice> tied_choice(const CoverTrie& trie, const Pricing& pricing, std::size_t budget)
    {
        const std::uint32_t nodes = trie.size();
        const auto joined = [&](std::uint32_t node) { return pricing.joined(trie, node); };
        const auto apart = [&](std::uint32_t node) {
            return pricing.cost[trie.left(node)] + pricing.cost[CoverTrie::right(node)];
        };
        // The most blocks of a cheapest cover, per node.
        std::vector<std::uint32_t> most(nodes);
        for (std::uint32_t node = 0; node < nodes; ++node)
            most[node] = trie.is_leaf(node) || joined(node) < apart(node)
                ? 1
                : most[trie.left(node)] + most[CoverTrie::right(node)];
        std::size_t excess = most.back();
        if (excess < budget)
            return std::nullopt;
        excess -= budget;

        // The ties above the cover, each with the blocks it saves.
        std::vector<std::pair<std::uint32_t, std::uint32_t>> ties;
        std::vector<std::uint32_t> stack{trie.root()};
        while (!stack.empty() && excess > 0) {
            const std::uint32_t node = stack.back();
            stack.pop_back();
            if (trie.is_leaf(node) || joined(node) < apart(node))
                continue;
            if (joined(node) == apart(node))
                ties.push_back({most[node] - 1, node});
            stack.push_back(CoverTrie::right(node));
            stack.push_back(trie.left(node));
        }
        std::sort(ties.begin(), ties.end(), std::greater<>());
        // A tie saves more than any tie below it, so it comes first; a node
        // under a joined one is skipped.
        std::vector<bool> inside(nodes, false);
        std::vector<bool> join(nodes, false);
        for (const auto& [saves, node] : ties) {
            if (excess == 0)
                break;
            if (saves > excess || inside[node])
                continue;
            excess -= saves;
            join[node] = true;
            std::fill(inside.begin() + trie.first(node), inside.begin() + node + 1, true);
        }
        if (excess != 0)
            return std::nullopt;
        return walk_choice(trie, [&](std::uint32_t node) { return join[node] || joined(node) < apart(node); });
    }

    // The added addresses of a cover of at most `budget` blocks, made from the
    // fewest-block cheapest cover at the pricing's price by splitting, while
    // blocks are left, the chosen block whose halves save most addresses. An
    // upper bound on the optimum, near it.
    static Added split_cover_cost(const CoverTrie& trie, const Pricing& pricing, std::size_t budget)
    {
        std::priority_queue<std::pair<Added, std::uint32_t>> splits;
        const auto offer = [&](std::uint32_t node) {
            if (!trie.is_leaf(node))
                splits.push({trie.added(node) - trie.added(trie.left(node)) - trie.added(CoverTrie::right(node)), node});
        };
        const Choice start = walk_choice(trie, [&](std::uint32_t node) { return pricing.blocks[node] == 1; });
        Added cost = 0;
        for (const std::uint32_t node : start) {
            cost += trie.added(node);
            offer(node);
        }
        for (std::size_t count = start.size(); count < budget && !splits.empty(); ++count) {
            const auto [saves, node] = splits.top();
            splits.pop();
            cost -= saves;
            offer(trie.left(node));
            offer(CoverTrie::right(node));
        }
        return cost;
    }

    // The blocks of a programme's cover of the root by `count` blocks, in
    // address order: `left_count(node, k)` says how many of a split node's k
    // blocks its left child takes.
    template <typename LeftCount>
    static std::vector<CidrBlock> read_cover(const CoverTrie& trie, std::size_t count, LeftCount left_count)
    {
        std::vector<CidrBlock> out;
        std::vector<std::pair<std::uint32_t, std::size_t>> stack{{trie.root(), count}};
        while (!stack.empty()) {
            const auto [node, k] = stack.back();
            stack.pop_back();
            if (k == 1) {
                out.push_back(trie.block(node));
                continue;
            }
            const std::size_t i = left_count(node, k);
            stack.push_back({CoverTrie::right(node), k - i});
            stack.push_back({trie.left(node), i});
        }
        return out;
    }

    // The least added addresses per node and count of blocks, kept only where
    // a cover of the root by at most `budget` blocks that adds at most
    // `most_added` addresses can pass. At the pricing's price p, such a cover
    // costs at most most_added + p × budget; it costs the root's cheapest at
    // least, plus, at any node it passes with k blocks below, what k blocks
    // there cost beyond that node's cheapest (the rest of the trie can do no
    // better than its own cheapest). So a count whose cost exceeds the node's
    // cheapest by more than that margin is dropped, and the programme is exact
    // for every kept count: a window of counts per node, narrow when
    // `most_added` is near the pricing's lower bound.
    class WindowProgramme
    {
    public:
        // `work_cap` bounds the programme's work (the sum of its row products):
        // past it, the run gives up and says so with `too_wide`.
        WindowProgramme(const CoverTrie& trie, const Pricing& pricing, std::size_t budget, Added most_added,
            double work_cap)
            : trie_(trie), pricing_(pricing), budget_(std::uint32_t(budget)),
              margin_(cost_of(pricing.scale, most_added, pricing.price, budget) - pricing.cost.back()), work_cap_(work_cap)
        {
            rows_.resize(trie.size());
            single_.resize(trie.size());
        }

        bool run(const work::StopToken& stop)
        {
            // Children before parents, and nothing under a node that is one
            // block for good.
            std::vector<std::uint32_t> order;
            std::vector<std::uint32_t> stack{trie_.root()};
            while (!stack.empty()) {
                const std::uint32_t node = stack.back();
                stack.pop_back();
                order.push_back(node);
                if (!trie_.is_leaf(node) && !one_block_only(node)) {
                    stack.push_back(trie_.left(node));
                    stack.push_back(CoverTrie::right(node));
                }
            }
            std::size_t steps = 0;
            for (auto node = order.rbegin(); node != order.rend(); ++node) {
                join(*node);
                if (work_ > work_cap_)
                    return true;
                if (++steps % steps_between_asks == 0 && stop.stop_requested())
                    return false;
            }
            return true;
        }

        bool too_wide() const { return work_ > work_cap_; }
        double work() const { return work_; }

        // The least added addresses of a kept cover of the root, and the fewest
        // blocks that reach them; no value when none was kept.
        std::optional<std::pair<Added, std::uint32_t>> best() const
        {
            const std::uint32_t root = trie_.root();
            std::optional<std::pair<Added, std::uint32_t>> out;
            if (single_[root])
                out = {trie_.added(root), 1};
            const Row& row = rows_[root];
            for (std::uint32_t k = row.lo; k < row.hi; ++k) {
                const Added added = value(root, k);
                if (added != unknown && (!out || added < out->first))
                    out = {added, k};
            }
            return out;
        }

        // The chosen blocks of the kept cover of the root by `count` blocks.
        std::vector<CidrBlock> cover(std::uint32_t count) const
        {
            return read_cover(trie_, count, [this](std::uint32_t node, std::size_t blocks) {
                const std::uint32_t k = std::uint32_t(blocks);
                const std::uint32_t a = trie_.left(node);
                const std::uint32_t b = CoverTrie::right(node);
                const Added target = value(node, k);
                // The split that made the value: one block on the left, or a
                // count of the left's window.
                const auto made = [&](std::uint32_t i) {
                    return value(a, i) != unknown && value(b, k - i) != unknown && value(a, i) + value(b, k - i) == target;
                };
                std::uint32_t i = 1;
                if (!made(i)) {
                    i = std::max(rows_[a].lo, k > rows_[b].hi ? k - rows_[b].hi : 1u);
                    while (i + 1 < k && !made(i))
                        ++i;
                }
                return std::size_t(i);
            });
        }

    private:
        // Above every count of added addresses, and stays so after a count is
        // added to it (IPv6 sums saturate at it).
        static constexpr Added unknown = F::width == 32 ? Added(Added(1) << 62) : Added(~Added(0));

        // A node's kept added addresses for lo..hi-1 blocks (2 <= lo), some of
        // them `unknown`, from `offset` in the arena; one block is kept when
        // `single_` says so.
        struct Row
        {
            std::size_t offset = 0;
            std::uint32_t lo = 2;
            std::uint32_t hi = 2;
        };

        Added value(std::uint32_t node, std::uint32_t k) const
        {
            if (k == 1)
                return single_[node] ? trie_.added(node) : unknown;
            const Row& row = rows_[node];
            return k >= row.lo && k < row.hi ? arena_[row.offset + (k - row.lo)] : unknown;
        }

        // row[j] = min(row[j], left + right[j]) for j < count: the programme's
        // time; written plainly, with no aliasing, compilers vectorise it.
        static void relax(Added* __restrict row, const Added* __restrict right, Added left, std::size_t count)
        {
            for (std::size_t j = 0; j < count; ++j) {
                Added sum = left + right[j];
                if constexpr (F::width == 128)
                    sum = right[j] == unknown ? unknown : sum;
                row[j] = row[j] < sum ? row[j] : sum;
            }
        }

        // Whether one block at `node` is cheaper than the children's cheapest
        // covers by more than the margin: then every count above one there is
        // dropped, and what lies below it does not matter.
        bool one_block_only(std::uint32_t node) const
        {
            const Cost joined = pricing_.joined(trie_, node);
            const Cost apart = pricing_.cost[trie_.left(node)] + pricing_.cost[CoverTrie::right(node)];
            return apart > joined + margin_;
        }

        void join(std::uint32_t node)
        {
            if (trie_.is_leaf(node) || one_block_only(node)) {
                single_[node] = true;
                return;
            }
            const Price scale = pricing_.scale;
            const Price price = pricing_.price;
            const Cost limit = pricing_.cost[node] + margin_;
            single_[node] = pricing_.joined(trie_, node) <= limit;
            const std::uint32_t a = trie_.left(node);
            const std::uint32_t b = CoverTrie::right(node);
            const Row ra = rows_[a];
            const Row rb = rows_[b];
            const bool a1 = single_[a];
            const bool b1 = single_[b];
            // The counts that the children's kept counts add up to, within the
            // budget.
            std::uint32_t lo = std::numeric_limits<std::uint32_t>::max();
            std::uint32_t hi = 0;
            const auto span = [&](std::uint32_t from, std::uint32_t to) {
                if (from < to) {
                    lo = std::min(lo, from);
                    hi = std::max(hi, to);
                }
            };
            if (a1 && b1)
                span(2, 3);
            if (a1)
                span(rb.lo + 1, rb.hi + 1);
            if (b1)
                span(ra.lo + 1, ra.hi + 1);
            span(ra.lo + rb.lo, ra.hi + rb.hi - 1);
            hi = std::min(hi, budget_ + 1);
            if (lo >= hi)
                return;

            const std::size_t offset = arena_.size();
            arena_.resize(offset + (hi - lo), unknown);
            Added* out = arena_.data() + offset; // out[k - lo]
            const Added* fa = arena_.data() + ra.offset; // fa[i - ra.lo]
            const Added* fb = arena_.data() + rb.offset; // fb[j - rb.lo]
            // How many of the counts from..to-1 stay below hi after adding `shift`.
            const auto within = [hi](std::uint32_t from, std::uint32_t to, std::uint32_t shift) -> std::size_t {
                const std::uint32_t end = std::min(to, hi > shift ? hi - shift : 0u);
                return end > from ? end - from : 0;
            };
            if (a1 && b1)
                out[2 - lo] = trie_.added(a) + trie_.added(b);
            if (a1)
                relax(out + (rb.lo + 1 - lo), fb, trie_.added(a), within(rb.lo, rb.hi, 1));
            if (b1)
                relax(out + (ra.lo + 1 - lo), fa, trie_.added(b), within(ra.lo, ra.hi, 1));
            for (std::uint32_t i = ra.lo; i < ra.hi; ++i)
                if (fa[i - ra.lo] != unknown)
                    relax(out + (i + rb.lo - lo), fb, fa[i - ra.lo], within(rb.lo, rb.hi, i));
            work_ += double(ra.hi - ra.lo + 1) * double(rb.hi - rb.lo + 1);

            // Only the counts within the margin.
            std::uint32_t kept_lo = hi;
            std::uint32_t kept_hi = lo;
            for (std::uint32_t k = lo; k < hi; ++k) {
                Added& added = out[k - lo];
                if (added < unknown && cost_of(scale, added, price, k) <= limit) {
                    kept_lo = std::min(kept_lo, k);
                    kept_hi = k + 1;
                } else {
                    added = unknown;
                }
            }
            if (kept_lo >= kept_hi) {
                arena_.resize(offset);
                return;
            }
            std::copy(out + (kept_lo - lo), out + (kept_hi - lo), out);
            arena_.resize(offset + (kept_hi - kept_lo));
            rows_[node] = {offset, kept_lo, kept_hi};
        }

        const CoverTrie& trie_;
        const Pricing& pricing_;
        std::uint32_t budget_;
        Cost margin_;
        double work_cap_;
        double work_ = 0;
        std::vector<Row> rows_;
        std::vector<bool> single_;
        std::vector<Added> arena_;
    };

    // The programme over every count of blocks up to the budget at every node,
    // for sets where the bounds leave the windows wide (many equal gaps make
    // many covers cost the same at the price): f[node][k - 1] for k = 1 ..
    // min(leaves below, budget) in one arena laid out in a first pass, so that
    // disjoint subtrees fill disjoint parts of it on several threads at once.
    // Time O(E * min(E, budget)) at worst for E exact blocks.
    class FullProgramme
    {
    public:
        // Every value of it fits: see CoverNumbers.
        using Value = typename CoverNumbers<F>::Value;

        FullProgramme(const CoverTrie& trie, std::size_t budget) : trie_(trie), budget_(budget)
        {
            offset_.resize(trie.size());
            length_.resize(trie.size());
            std::size_t size = 0;
            for (std::uint32_t node = 0; node < trie.size(); ++node) {
                length_[node] = trie.is_leaf(node)
                    ? 1
                    : std::min(length_[trie.left(node)] + length_[CoverTrie::right(node)], budget_);
                offset_[node] = size;
                size += length_[node];
            }
            arena_.assign(size, 0);
        }

        // The work of the programme, roughly: the sum of its row products.
        static double work(const CoverTrie& trie, std::size_t budget)
        {
            double total = 0;
            for (std::uint32_t node = 0; node < trie.size(); ++node)
                if (!trie.is_leaf(node))
                    total += double(std::min<std::size_t>(trie.leaves(trie.left(node)), budget))
                        * double(std::min<std::size_t>(trie.leaves(CoverTrie::right(node)), budget));
            return total;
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
                    [this](std::uint32_t x, std::uint32_t y) { return node_work(x) < node_work(y); });
                if (trie_.is_leaf(*largest) || node_work(*largest) < parallel_work)
                    break;
                above.push_back(*largest);
                const std::uint32_t node = *largest;
                *largest = trie_.left(node);
                frontier.push_back(CoverTrie::right(node));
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

        // The chosen blocks of the least added addresses, with the fewest
        // blocks that reach them, in address order.
        std::vector<CidrBlock> cover() const
        {
            const std::uint32_t root = trie_.root();
            const Value* f = values(root);
            std::size_t count = length_[root];
            while (count > 1 && f[count - 2] == f[count - 1])
                --count;
            return read_cover(trie_, count, [this](std::uint32_t node, std::size_t k) {
                const std::uint32_t b = CoverTrie::right(node);
                const Value* fa = values(trie_.left(node));
                const Value* fb = values(b);
                const Value target = values(node)[k - 1];
                std::size_t i = std::max<std::size_t>(1, k > length_[b] ? k - length_[b] : 1);
                while (fa[i - 1] + fb[k - i - 1] != target)
                    ++i;
                return i;
            });
        }

    private:
        // Below this much work a subtree is not split further.
        static constexpr std::size_t parallel_work = std::size_t(1) << 16;

        std::size_t node_work(std::uint32_t node) const
        {
            return trie_.is_leaf(node) ? 0 : length_[node] * length_[node];
        }

        // The joins of the subtree under `top`, children first: its nodes are
        // the run that ends at it.
        void subtree(std::uint32_t top, const std::atomic<bool>& stop)
        {
            for (std::uint32_t node = trie_.first(top); node <= top; ++node) {
                if (!trie_.is_leaf(node))
                    join(node);
                if (node % 1024 == 0 && stop)
                    return;
            }
        }

        const Value* values(std::uint32_t node) const { return arena_.data() + offset_[node]; }

        // row[j] = min(row[j], left + right[j]) for j < count.
        static void relax(Value* __restrict row, const Value* __restrict right, Value left, std::size_t count)
        {
            for (std::size_t j = 0; j < count; ++j) {
                const Value sum = left + right[j];
                row[j] = row[j] < sum ? row[j] : sum;
            }
        }

        void join(std::uint32_t node)
        {
            const std::uint32_t a = trie_.left(node);
            const std::uint32_t b = CoverTrie::right(node);
            const std::size_t la = length_[a];
            const std::size_t lb = length_[b];
            const std::size_t length = length_[node];
            Value* out = arena_.data() + offset_[node];
            std::fill(out, out + length, Value(~Value(0)));
            const Value* fa = values(a);
            const Value* fb = values(b);
            // out[i + j + 1] = min over splits of fa[i] + fb[j]: i + 1 blocks on
            // the left, j + 1 on the right.
            for (std::size_t i = 0; i < la && i + 1 < length; ++i)
                relax(out + i + 1, fb, fa[i], std::min(lb, length - 1 - i));
            out[0] = Value(trie_.added(node));
        }

        const CoverTrie& trie_;
        std::size_t budget_;
        std::vector<Value> arena_;
        std::vector<std::size_t> offset_;
        std::vector<std::size_t> length_;
    };
};

template <class F>
auto CoverSearch<F>::run(const std::vector<CidrBlock>& exact, int budget, const work::StopToken& stop)
    -> std::optional<std::vector<CidrBlock>>
{
    if (exact.empty() || std::size_t(budget) >= exact.size())
        return exact;
    const CoverTrie trie(exact);
    if (budget <= 1)
        return std::vector<CidrBlock>{trie.block(trie.root())};
    const std::size_t limit = std::size_t(budget);

    const Price scale = scale_for(trie.added(trie.root()), exact.size());
    const std::optional<Price> price = find_price(trie, scale, limit, exact.size(), stop);
    if (!price)
        return std::nullopt;
    Pricing at;
    if (!price_covers(trie, scale, *price, at, stop))
        return std::nullopt;
    if (const auto tied = tied_choice(trie, at, limit)) {
        std::vector<CidrBlock> out;
        out.reserve(tied->size());
        for (const std::uint32_t node : *tied)
            out.push_back(trie.block(node));
        return out;
    }
    // The better of the lower bounds at the price and one below, and the
    // programme priced by it.
    Pricing below;
    if (!price_covers(trie, scale, *price - 1, below, stop))
        return std::nullopt;
    const Pricing& pricing = below.lower_bound(limit) > at.lower_bound(limit) ? below : at;
    const Added lower = pricing.lower_bound(limit);
    const Added upper = split_cover_cost(trie, at, limit);
    // The programme looks for covers adding a little above the lower bound
    // first, then four times as far each time; at the upper bound it finds
    // one for certain. Every cover within the reach survives, so the best
    // one it keeps within the reach is the optimum.
    // Where the windows grow to an eighth of the whole programme's work
    // (which its threads share), that one runs instead; a fixed share, so
    // that the same set gives the same cover on every machine.
    double work_left = FullProgramme::work(trie, limit) / 8;
    for (Added reach = std::min(upper - lower, std::max<Added>(1, pricing.price / pricing.scale / 16));;
         reach = reach > (upper - lower) / 4 ? upper - lower : 4 * reach) {
        WindowProgramme programme(trie, pricing, limit, lower + reach, work_left);
        if (!programme.run(stop))
            return std::nullopt;
        if (programme.too_wide())
            break;
        work_left -= programme.work();
        if (const auto best = programme.best(); best && best->first <= lower + reach)
            return programme.cover(best->second);
    }
    FullProgramme programme(trie, limit);
    if (!programme.run(stop))
        return std::nullopt;
    return programme.cover();
}


} // namespace

template <class F>
std::optional<std::vector<address::Block<F>>> best_cover(const std::vector<address::Block<F>>& exact, int budget,
    const work::StopToken& stop)
{
    return CoverSearch<F>::run(exact, budget, stop);
}

template std::optional<std::vector<address::Block<address::V4>>> best_cover(
    const std::vector<address::Block<address::V4>>&, int, const work::StopToken&);
template std::optional<std::vector<address::Block<address::V6>>> best_cover(
    const std::vector<address::Block<address::V6>>&, int, const work::StopToken&);

} // namespace netcalc::summarise
