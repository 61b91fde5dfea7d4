#include "core/address/address_set.h"

#include <algorithm>
#include <bit>

namespace netcalc::address {
namespace {

// Orders ranges by their first address; an object rather than a function
// pointer, so that the sorts inline it.
template <class F>
struct ByFirst {
    bool operator()(const Range<F>& a, const Range<F>& b) const { return a.first < b.first; }
};
template <class F>
constexpr ByFirst<F> by_first{};

// The highest address of the family.
template <class F>
constexpr typename F::Bits top_address()
{
    return typename F::Bits(~typename F::Bits(0));
}

// A range starting at `first`, no lower than the start of a range ending at
// `last`, overlaps or touches it.
template <class F>
bool joins(typename F::Bits first, typename F::Bits last)
{
    return first == 0 || typename F::Bits(first - 1) <= last;
}

int trailing_zeros(std::uint32_t value) { return std::countr_zero(value); }
int trailing_zeros(Uint128 value)
{
    const auto low = std::uint64_t(value);
    return low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(std::uint64_t(value >> 64));
}

// Sorts long IPv6 lists: one pass distributes them by their first
// address's top 16 bits, then each bucket, a small part of the list, is
// sorted on its own.
template <class F>
void sort_by_top_bits(Range<F>* from, std::size_t size)
{
    const auto top = [](const Range<F>& range) { return std::size_t(range.first >> (F::width - 16)); };
    std::vector<std::size_t> start(65537, 0);
    for (std::size_t i = 0; i < size; ++i)
        ++start[top(from[i]) + 1];
    for (std::size_t d = 1; d < start.size(); ++d)
        start[d] += start[d - 1];
    std::vector<Range<F>> buffer(size);
    std::vector<std::size_t> next(start.begin(), start.end() - 1);
    for (std::size_t i = 0; i < size; ++i)
        buffer[next[top(from[i])]++] = from[i];
    for (std::size_t d = 0; d + 1 < start.size(); ++d)
        if (start[d + 1] - start[d] > 1)
            std::sort(buffer.begin() + std::ptrdiff_t(start[d]), buffer.begin() + std::ptrdiff_t(start[d + 1]),
                by_first<F>);
    std::copy(buffer.begin(), buffer.end(), from);
}

// Sorts by first address: for long IPv4 lists a least-significant-digit
// radix sort in two passes of 16 bits, linear where a comparison sort is
// not; long IPv6 lists by buckets of their top bits.
template <class F>
void sort_by_first(typename std::vector<Range<F>>::iterator begin, typename std::vector<Range<F>>::iterator end)
{
    const std::size_t size = std::size_t(end - begin);
    if (size < 4096) {
        std::sort(begin, end, by_first<F>);
        return;
    }
    if constexpr (F::width != 32) {
        sort_by_top_bits<F>(&*begin, size);
        return;
    }
    std::vector<Range<F>> buffer(size);
    Range<F>* from = &*begin;
    Range<F>* to = buffer.data();
    for (int shift = 0; shift < 32; shift += 16) {
        std::vector<std::size_t> start(65537, 0);
        for (std::size_t i = 0; i < size; ++i)
            ++start[std::size_t((from[i].first >> shift) & 0xFFFFu) + 1];
        for (std::size_t d = 1; d < start.size(); ++d)
            start[d] += start[d - 1];
        for (std::size_t i = 0; i < size; ++i)
            to[start[std::size_t((from[i].first >> shift) & 0xFFFFu)]++] = from[i];
        std::swap(from, to);
    }
    // Two passes leave the sorted list where it started.
}

// Joins overlapping or adjacent ranges of a sorted list in place.
template <class F>
void coalesce(std::vector<Range<F>>& ranges)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (kept != 0 && joins<F>(ranges[i].first, ranges[kept - 1].last)) {
            ranges[kept - 1].last = std::max(ranges[kept - 1].last, ranges[i].last);
            continue;
        }
        ranges[kept++] = ranges[i];
    }
    ranges.resize(kept);
}

// Appends to a sorted list, joining a range that touches the last one.
template <class F>
void append_range(std::vector<Range<F>>& out, Range<F> range)
{
    if (!out.empty() && joins<F>(range.first, out.back().last)) {
        out.back().last = std::max(out.back().last, range.last);
        return;
    }
    out.push_back(range);
}

} // namespace

template <class F>
Set<F> Set<F>::from_ranges(std::vector<Range<F>> ranges)
{
    sort_by_first<F>(ranges.begin(), ranges.end());
    coalesce(ranges);
    Set set;
    set.ranges_ = std::move(ranges);
    return set;
}

template <class F>
Set<F> Set<F>::from_blocks(const std::vector<Block<F>>& blocks)
{
    std::vector<Range<F>> ranges;
    ranges.reserve(blocks.size());
    for (const Block<F>& block : blocks)
        ranges.push_back(block.range());
    return from_ranges(std::move(ranges));
}

template <class F>
typename F::Count Set<F>::address_count() const
{
    typename F::Count count = 0;
    for (const Range<F>& range : ranges_)
        count += typename F::Count(range.last - range.first) + 1;
    return count;
}

AddressCount address_count(std::span<const AddressRange> ranges)
{
    AddressCount count = 0;
    for (const AddressRange& range : ranges)
        count += range.size();
    return count;
}

template <class F>
QString count_text_of(std::span<const Range<F>> ranges)
{
    if (ranges.size() == 1 && ranges[0].first == 0 && ranges[0].last == top_address<F>())
        return power_of_two_text(F::width);
    Uint128 count = 0;
    for (const Range<F>& range : ranges)
        count += Uint128(range.last - range.first) + 1;
    return decimal_text(count);
}

template <class F>
bool Set<F>::contains(Bits address) const
{
    const auto after = std::upper_bound(ranges_.begin(), ranges_.end(), address,
        [](Bits a, const Range<F>& range) { return a < range.first; });
    return after != ranges_.begin() && address <= std::prev(after)->last;
}

template <class F>
Set<F> Set<F>::united(const Set& other) const
{
    Set out;
    out.ranges_.reserve(ranges_.size() + other.ranges_.size());
    auto a = ranges_.begin();
    auto b = other.ranges_.begin();
    while (a != ranges_.end() || b != other.ranges_.end()) {
        const bool take_a = b == other.ranges_.end() || (a != ranges_.end() && a->first <= b->first);
        append_range(out.ranges_, take_a ? *a++ : *b++);
    }
    return out;
}

template <class F>
Set<F> Set<F>::intersected(const Set& other) const
{
    Set out;
    auto a = ranges_.begin();
    auto b = other.ranges_.begin();
    while (a != ranges_.end() && b != other.ranges_.end()) {
        const Bits first = std::max(a->first, b->first);
        const Bits last = std::min(a->last, b->last);
        if (first <= last)
            out.ranges_.push_back({first, last});
        if (a->last < b->last)
            ++a;
        else
            ++b;
    }
    return out;
}

template <class F>
Set<F> Set<F>::complement() const
{
    Set out;
    Bits next = 0;
    bool beyond_top = false; // the last range ended at the highest address
    for (const Range<F>& range : ranges_) {
        if (range.first > next)
            out.ranges_.push_back({next, Bits(range.first - 1)});
        beyond_top = range.last == top_address<F>();
        next = Bits(range.last + 1);
    }
    if (!beyond_top)
        out.ranges_.push_back({next, top_address<F>()});
    return out;
}

template <class F>
Set<F> Set<F>::minus(const Set& other) const
{
    return intersected(other.complement());
}

template <class F>
Set<F> Set<F>::symmetric_difference(const Set& other) const
{
    return minus(other).united(other.minus(*this));
}

template <class F>
std::vector<Block<F>> Set<F>::blocks() const
{
    return fewest_blocks(std::span<const Range<F>>(ranges_));
}

template <class F>
std::vector<Block<F>> fewest_blocks_of(std::span<const Range<F>> ranges)
{
    std::vector<Block<F>> out;
    out.reserve(ranges.size());
    for (const Range<F>& range : ranges)
        append_blocks(range, out);
    return out;
}

template <class F>
void append_blocks_of(Range<F> range, std::vector<Block<F>>& out)
{
    using Bits = typename F::Bits;
    Bits first = range.first;
    for (;;) {
        // The largest block aligned at `first` that still ends inside.
        int host_bits = first == 0 ? F::width : trailing_zeros(first);
        while (host_bits > 0 && Bits(first | ~netmask_of<F>(F::width - host_bits)) > range.last)
            --host_bits;
        const Block<F> block{first, F::width - host_bits};
        out.push_back(block);
        if (block.last() == range.last)
            return;
        first = Bits(block.last() + 1);
    }
}

template <class F>
void SetBuilder<F>::add(Range<F> range)
{
    ranges_.push_back(range);
    if (ranges_.size() - merged_ > std::max<std::size_t>(merged_, 1u << 16))
        compact();
}

template <class F>
void SetBuilder<F>::compact()
{
    // The first merged_ ranges are sorted already: sort the rest and merge.
    const auto middle = ranges_.begin() + std::ptrdiff_t(merged_);
    sort_by_first<F>(middle, ranges_.end());
    std::inplace_merge(ranges_.begin(), middle, ranges_.end(), by_first<F>);
    coalesce(ranges_);
    merged_ = ranges_.size();
}

template <class F>
Set<F> SetBuilder<F>::build()
{
    compact();
    Set<F> set;
    set.ranges_ = std::move(ranges_);
    ranges_.clear();
    merged_ = 0;
    return set;
}

template class Set<V4>;
template class Set<V6>;
template class SetBuilder<V4>;
template class SetBuilder<V6>;
void append_blocks(Range<V4> range, std::vector<Block<V4>>& out) { append_blocks_of(range, out); }
void append_blocks(Range<V6> range, std::vector<Block<V6>>& out) { append_blocks_of(range, out); }
QString count_text(std::span<const Range<V4>> ranges) { return count_text_of(ranges); }
QString count_text(std::span<const Range<V6>> ranges) { return count_text_of(ranges); }
std::vector<Block<V4>> fewest_blocks(std::span<const Range<V4>> ranges) { return fewest_blocks_of(ranges); }
std::vector<Block<V6>> fewest_blocks(std::span<const Range<V6>> ranges) { return fewest_blocks_of(ranges); }

} // namespace netcalc::address
