#include "core/sets/set_operation.h"

#include <algorithm>
#include <limits>

namespace netcalc::sets {
namespace {

template <class F>
address::Set<F> set_of(const std::vector<LineRange<F>>& items)
{
    std::vector<address::Range<F>> ranges;
    ranges.reserve(items.size());
    for (const LineRange<F>& item : items)
        ranges.push_back(item.range);
    return address::Set<F>::from_ranges(std::move(ranges));
}

template <class F>
std::optional<address::Set<F>> family_result(
    Operation operation, const std::vector<LineRange<F>>& a, const std::vector<LineRange<F>>& b)
{
    const bool with_b = operation != Operation::complement;
    if (a.empty() && (!with_b || b.empty()))
        return std::nullopt;
    const address::Set<F> sa = set_of(a);
    if (!with_b)
        return sa.complement();
    const address::Set<F> sb = set_of(b);
    switch (operation) {
    case Operation::united:
        return sa.united(sb);
    case Operation::intersected:
        return sa.intersected(sb);
    case Operation::a_minus_b:
        return sa.minus(sb);
    case Operation::b_minus_a:
        return sb.minus(sa);
    case Operation::symmetric_difference:
        return sa.symmetric_difference(sb);
    case Operation::complement:
        break;
    }
    return sa.complement();
}

template <class F>
bool starts_first(const LineRange<F>& x, const LineRange<F>& y)
{
    return x.range.first < y.range.first;
}

// The sweep: items of both lists in order of their first address; each
// meets exactly the other list's items still open at its start. It stops
// at a pair beyond `most` in `out`, and says whether it went to the end.
template <class F>
bool sweep(std::vector<LineRange<F>> a, std::vector<LineRange<F>> b, std::vector<Overlap>& out, std::size_t most)
{
    std::sort(a.begin(), a.end(), starts_first<F>);
    std::sort(b.begin(), b.end(), starts_first<F>);
    std::vector<LineRange<F>> open_a;
    std::vector<LineRange<F>> open_b;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() || j < b.size()) {
        const bool from_a = j == b.size() || (i < a.size() && a[i].range.first <= b[j].range.first);
        const LineRange<F> item = from_a ? a[i++] : b[j++];
        std::vector<LineRange<F>>& others = from_a ? open_b : open_a;
        std::erase_if(others, [&](const LineRange<F>& o) { return o.range.last < item.range.first; });
        for (const LineRange<F>& o : others) {
            if (out.size() >= most)
                return false;
            out.push_back(from_a ? Overlap{item.line, o.line} : Overlap{o.line, item.line});
        }
        (from_a ? open_a : open_b).push_back(item);
    }
    return true;
}

} // namespace

SetResult compute(Operation operation, const SetList& a, const SetList& b)
{
    return {family_result(operation, a.v4, b.v4), family_result(operation, a.v6, b.v6)};
}

OverlapList overlapping_lines(const SetList& a, const SetList& b, std::size_t most)
{
    OverlapList list;
    std::vector<Overlap>& out = list.pairs;
    list.cut = !sweep(a.v4, b.v4, out, most) || !sweep(a.v6, b.v6, out, most);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return list;
}

std::vector<Overlap> overlapping_lines(const SetList& a, const SetList& b)
{
    return overlapping_lines(a, b, std::numeric_limits<std::size_t>::max()).pairs;
}

} // namespace netcalc::sets
