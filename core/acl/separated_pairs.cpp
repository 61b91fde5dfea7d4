#include "core/acl/separated_pairs.h"

#include <algorithm>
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

template <class F>
int greedy_separated_pairs(std::span<const address::Range<F>> set, std::int64_t steps)
{
    using Bits = typename F::Bits;
    if (set.empty())
        return 0;
    std::vector<SeparatedPair<F>> kept;
    std::int64_t spent = 0;
    for (const address::Range<F>& range : set) {
        for (const Bits end : {range.first, range.last}) {
            for (int bit = 0; bit < F::width; ++bit) {
                const SeparatedPair<F> pair{end, Bits(end ^ (Bits(1) << bit))};
                if (in_set<F>(set, pair.outside))
                    continue;
                spent += std::int64_t(kept.size()) + 1;
                if (spent > steps)
                    return int(std::max<std::size_t>(kept.size(), 1));
                if (std::all_of(kept.begin(), kept.end(), [&](const SeparatedPair<F>& k) { return need_two_lines<F>(pair, k); }))
                    kept.push_back(pair);
            }
            if (range.first == range.last)
                break;
        }
    }
    return int(std::max<std::size_t>(kept.size(), 1));
}

} // namespace

template <class F>
int separated_pairs_bound(std::span<const address::Range<F>> set, std::int64_t steps)
{
    return greedy_separated_pairs<F>(set, steps);
}

template int separated_pairs_bound<address::V4>(std::span<const address::Range<address::V4>>, std::int64_t);
template int separated_pairs_bound<address::V6>(std::span<const address::Range<address::V6>>, std::int64_t);

} // namespace netcalc::acl
