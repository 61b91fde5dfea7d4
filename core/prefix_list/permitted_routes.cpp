#include "core/prefix_list/permitted_routes.h"

#include <algorithm>

namespace netcalc::prefix_list {
namespace {

template <class F>
struct IndexedPrefix {
    address::Block<F> block;
    std::size_t line;
};

template <class F>
struct OpenPrefix {
    typename F::Bits last;
    std::size_t line; // the first line among it and the prefixes holding it
};

// Appends first..last decided by `line`, joined to the range before it
// when that one is adjacent and decided by the same line.
template <class F>
void append_decided(std::vector<DecidedRange<F>>& out, typename F::Bits first, typename F::Bits last, std::size_t line)
{
    if (!out.empty() && out.back().line == line && out.back().last + 1 == first) {
        out.back().last = last;
        return;
    }
    out.push_back({first, last, line});
}

// The ranges of routes of `length`: the prefixes of the lines matching
// that length are nested or disjoint, so a walk in address order with the
// prefixes open around the cursor on a stack gives each stretch the first
// line among the prefixes holding it.
template <class F>
std::vector<DecidedRange<F>> decided_ranges(std::span<const PrefixListLine<F>> lines, int length)
{
    using Bits = typename F::Bits;
    std::vector<IndexedPrefix<F>> prefixes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto [least, most] = length_range(lines[i]);
        if (lines[i].prefix.prefix_length <= length && least <= length && length <= most)
            prefixes.push_back({lines[i].prefix, i});
    }
    std::ranges::sort(prefixes, [](const IndexedPrefix<F>& a, const IndexedPrefix<F>& b) {
        if (a.block.network != b.block.network)
            return a.block.network < b.block.network;
        if (a.block.prefix_length != b.block.prefix_length)
            return a.block.prefix_length < b.block.prefix_length;
        return a.line < b.line;
    });

    std::vector<DecidedRange<F>> out;
    std::vector<OpenPrefix<F>> open;
    Bits cursor = 0;
    bool past_end = false; // the cursor went past the last address
    const auto close_top = [&] {
        const OpenPrefix<F> top = open.back();
        open.pop_back();
        if (!past_end && cursor <= top.last)
            append_decided(out, cursor, top.last, top.line);
        if (top.last == Bits(~Bits(0)))
            past_end = true;
        else if (!past_end && cursor <= top.last)
            cursor = top.last + 1;
    };
    for (const IndexedPrefix<F>& prefix : prefixes) {
        const Bits first = prefix.block.network;
        while (!open.empty() && open.back().last < first)
            close_top();
        if (!open.empty() && open.back().last >= prefix.block.last() && open.back().line <= prefix.line)
            continue; // a repeat or a later line inside an earlier one: never decides
        if (!open.empty() && cursor < first)
            append_decided(out, cursor, Bits(first - 1), open.back().line);
        const std::size_t line = open.empty() ? prefix.line : std::min(prefix.line, open.back().line);
        cursor = first;
        open.push_back({prefix.block.last(), line});
    }
    while (!open.empty())
        close_top();
    return out;
}

// One less than the number of routes of `length` in first..last (both on
// that length's boundaries): every /32 of the IPv4 space, 2^32, has no
// 32-bit count, nor 2^128 a 128-bit one.
template <class F>
typename F::Bits routes_in_less_one(typename F::Bits first, typename F::Bits last, int length)
{
    const int shift = F::width - length;
    if (shift >= F::width)
        return 0;
    return (last - first) >> shift;
}

} // namespace

template <class F>
ListDecisions<F>::ListDecisions(std::span<const PrefixListLine<F>> lines)
    : lines_(lines), by_length_(F::width + 1)
{
}

template <class F>
const std::vector<DecidedRange<F>>& ListDecisions<F>::ranges(int length)
{
    auto& slot = by_length_[std::size_t(length)];
    if (!slot)
        slot = decided_ranges<F>(lines_, length);
    return *slot;
}

template <class F>
std::optional<std::size_t> ListDecisions<F>::deciding_line(const address::Block<F>& route)
{
    const auto& decided = ranges(route.prefix_length);
    const auto after = std::ranges::upper_bound(
        decided, route.network, {}, [](const DecidedRange<F>& range) { return range.first; });
    if (after == decided.begin())
        return std::nullopt;
    const DecidedRange<F>& range = *std::prev(after);
    if (route.network > range.last)
        return std::nullopt;
    return range.line;
}

template <class F>
bool ListDecisions<F>::permits(const address::Block<F>& route)
{
    const auto line = deciding_line(route);
    return line && lines_[*line].action == Action::permit;
}

template <class F>
std::optional<std::vector<address::Block<F>>> permitted_routes(
    std::span<const PrefixListLine<F>> lines, std::size_t limit)
{
    ListDecisions<F> decisions(lines);
    std::size_t count = 0;
    for (int length = 0; length <= F::width; ++length) {
        for (const DecidedRange<F>& range : decisions.ranges(length)) {
            if (lines[*range.line].action != Action::permit)
                continue;
            const auto more = routes_in_less_one<F>(range.first, range.last, length);
            if (more >= typename F::Bits(limit - count))
                return std::nullopt;
            count += std::size_t(more) + 1;
        }
    }
    std::vector<address::Block<F>> out;
    out.reserve(count);
    for (int length = 0; length <= F::width; ++length) {
        const int shift = F::width - length;
        for (const DecidedRange<F>& range : decisions.ranges(length)) {
            if (lines[*range.line].action != Action::permit)
                continue;
            const auto more = routes_in_less_one<F>(range.first, range.last, length);
            for (typename F::Bits k = 0; k <= more; ++k)
                out.push_back({typename F::Bits(range.first + (shift >= F::width ? 0 : k << shift)), length});
        }
    }
    return out;
}

template <class F>
bool permits_exactly(std::span<const PrefixListLine<F>> lines, std::span<const address::Block<F>> routes)
{
    // Every route permitted, and as many routes permitted as given: then
    // nothing else is.
    ListDecisions<F> decisions(lines);
    for (const address::Block<F>& route : routes) {
        if (!decisions.permits(route))
            return false;
    }
    typename F::Bits permitted = 0;
    const typename F::Bits given = typename F::Bits(routes.size());
    for (int length = 0; length <= F::width; ++length) {
        for (const DecidedRange<F>& range : decisions.ranges(length)) {
            if (lines[*range.line].action != Action::permit)
                continue;
            const auto more = routes_in_less_one<F>(range.first, range.last, length);
            if (more >= given - permitted)
                return false;
            permitted += more + 1;
        }
    }
    return permitted == given;
}

template class ListDecisions<address::V4>;
template class ListDecisions<address::V6>;
template std::optional<std::vector<address::Block<address::V4>>> permitted_routes<address::V4>(
    std::span<const PrefixListLine<address::V4>>, std::size_t);
template std::optional<std::vector<address::Block<address::V6>>> permitted_routes<address::V6>(
    std::span<const PrefixListLine<address::V6>>, std::size_t);
template bool permits_exactly<address::V4>(
    std::span<const PrefixListLine<address::V4>>, std::span<const address::Block<address::V4>>);
template bool permits_exactly<address::V6>(
    std::span<const PrefixListLine<address::V6>>, std::span<const address::Block<address::V6>>);

} // namespace netcalc::prefix_list
