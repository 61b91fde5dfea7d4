#include "core/acl/separated_pairs.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace netcalc::acl {

namespace {

// An address of the set and one outside it.
template <class F>
struct SeparatedPair {
    typename F::Bits inside;
    typename F::Bits outside;
};

// True when `x` lies in the smallest cube holding `a` and `b`.
template <class Bits>
bool in_cube_of(Bits x, Bits a, Bits b)
{
    return ((x ^ a) & ~(a ^ b)) == 0;
}

// True when no one line can separate both pairs.
template <class F>
bool need_two_lines(const SeparatedPair<F>& p, const SeparatedPair<F>& q)
{
    const bool no_permit = in_cube_of(p.outside, p.inside, q.inside) || in_cube_of(q.outside, p.inside, q.inside);
    const bool no_deny = in_cube_of(p.inside, p.outside, q.outside) || in_cube_of(q.inside, p.outside, q.outside);
    return no_permit && no_deny;
}

template <class F>
bool in_set(std::span<const address::Range<F>> set, typename F::Bits address)
{
    const auto after = std::upper_bound(set.begin(), set.end(), address,
        [](typename F::Bits a, const address::Range<F>& range) { return a < range.first; });
    return after != set.begin() && std::prev(after)->last >= address;
}

// The order a pass tries the pairs in: the ranges from the lowest or from
// the highest (each range's ends in that order too), and each end's bits
// from the lowest or from the highest.
struct PassOrder {
    bool ranges_upward;
    bool bits_upward;
};

constexpr PassOrder pass_orders[] = {{true, true}, {true, false}, {false, false}};

// The pairs one greedy pass keeps, in `order`, within `steps` comparisons.
template <class F>
std::size_t greedy_separated_pairs(std::span<const address::Range<F>> set, PassOrder order, std::int64_t steps)
{
    using Bits = typename F::Bits;
    std::vector<SeparatedPair<F>> kept;
    std::int64_t spent = 0;
    for (std::size_t r = 0; r < set.size(); ++r) {
        const address::Range<F>& range = set[order.ranges_upward ? r : set.size() - 1 - r];
        const Bits ends[] = {order.ranges_upward ? range.first : range.last,
            order.ranges_upward ? range.last : range.first};
        for (int e = 0; e < (range.first == range.last ? 1 : 2); ++e) {
            for (int b = 0; b < F::width; ++b) {
                const int bit = order.bits_upward ? b : F::width - 1 - b;
                const SeparatedPair<F> pair{ends[e], Bits(ends[e] ^ (Bits(1) << bit))};
                if (in_set<F>(set, pair.outside))
                    continue;
                spent += std::int64_t(kept.size()) + 1;
                if (spent > steps)
                    return kept.size();
                if (std::all_of(kept.begin(), kept.end(), [&](const SeparatedPair<F>& k) { return need_two_lines<F>(pair, k); }))
                    kept.push_back(pair);
            }
        }
    }
    return kept.size();
}

} // namespace

template <class F>
int separated_pairs_bound(std::span<const address::Range<F>> set, std::int64_t steps)
{
    if (set.empty())
        return 0;
    // Each pass has a third of the steps; the best of them is the bound.
    std::size_t most = 1;
    for (const PassOrder order : pass_orders)
        most = std::max(most, greedy_separated_pairs<F>(set, order, steps / std::int64_t(std::size(pass_orders))));
    return int(most);
}

template int separated_pairs_bound<address::V4>(std::span<const address::Range<address::V4>>, std::int64_t);
template int separated_pairs_bound<address::V6>(std::span<const address::Range<address::V6>>, std::int64_t);

} // namespace netcalc::acl
