#include "core/acl/prefix_first_match.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace netcalc::acl {

namespace {

// A line's block with its place in the list.
template <class F>
struct PlacedBlock {
    address::Block<F> block;
    std::size_t place;
};

// A block the sweep is inside: where it ends and the first line (by list
// order) among it and the blocks around it.
template <class F>
struct Enclosing {
    typename F::Bits last;
    std::size_t deciding;
};

template <class F>
void append_run(std::vector<address::Range<F>>& out, typename F::Bits first, typename F::Bits last)
{
    using Bits = typename F::Bits;
    if (!out.empty() && out.back().last != Bits(~Bits(0)) && out.back().last + 1 == first)
        out.back().last = last;
    else
        out.push_back({first, last});
}

template <class F>
std::vector<address::Range<F>> sweep_prefix_lines(std::span<const PrefixLine<F>> lines)
{
    using Bits = typename F::Bits;
    constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
    std::vector<PlacedBlock<F>> blocks;
    blocks.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        blocks.push_back({lines[i].block, i});
    // Outer blocks before the blocks they hold: by address, then shorter first.
    std::sort(blocks.begin(), blocks.end(), [](const PlacedBlock<F>& a, const PlacedBlock<F>& b) {
        if (a.block.network != b.block.network)
            return a.block.network < b.block.network;
        if (a.block.prefix_length != b.block.prefix_length)
            return a.block.prefix_length < b.block.prefix_length;
        return a.place < b.place;
    });
    std::vector<address::Range<F>> permitted;
    std::vector<Enclosing<F>> stack;
    // The sweep has decided every address below `next` (when `more`).
    Bits next = 0;
    bool more = true;
    auto decide_to = [&](Bits last) {
        // Addresses next..last lie in exactly the blocks on the stack.
        if (!more || last < next)
            return;
        const std::size_t deciding = stack.empty() ? none : stack.back().deciding;
        if (deciding != none && lines[deciding].action == Action::permit)
            append_run<F>(permitted, next, last);
        more = last != Bits(~Bits(0));
        next = Bits(last + 1);
    };
    auto close_until = [&](Bits address) {
        // Closes the blocks that end before `address`, deciding what they hold.
        while (!stack.empty() && stack.back().last < address) {
            decide_to(stack.back().last);
            stack.pop_back();
        }
    };
    for (const PlacedBlock<F>& placed : blocks) {
        const Bits first = placed.block.network;
        close_until(first);
        if (first > 0)
            decide_to(Bits(first - 1));
        const std::size_t outer = stack.empty() ? none : stack.back().deciding;
        stack.push_back({placed.block.last(), std::min(outer, placed.place)});
    }
    while (!stack.empty()) {
        decide_to(stack.back().last);
        stack.pop_back();
    }
    return permitted;
}

} // namespace

template <class F>
std::vector<address::Range<F>> permitted_by_prefix_lines(std::span<const PrefixLine<F>> lines)
{
    return sweep_prefix_lines<F>(lines);
}

template std::vector<address::Range<address::V4>> permitted_by_prefix_lines<address::V4>(
    std::span<const PrefixLine<address::V4>>);
template std::vector<address::Range<address::V6>> permitted_by_prefix_lines<address::V6>(
    std::span<const PrefixLine<address::V6>>);

} // namespace netcalc::acl
