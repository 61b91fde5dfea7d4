#include "core/address/address_set.h"

#include <algorithm>
#include <bit>

namespace netcalc::address {
namespace {

bool by_first(const AddressRange& a, const AddressRange& b) { return a.first < b.first; }

// Sorts by first address: a least-significant-digit radix sort in two
// passes of 16 bits for long lists, linear where a comparison sort is not.
void sort_by_first(std::vector<AddressRange>::iterator begin, std::vector<AddressRange>::iterator end)
{
    const std::size_t size = std::size_t(end - begin);
    if (size < 4096) {
        std::sort(begin, end, by_first);
        return;
    }
    std::vector<AddressRange> buffer(size);
    AddressRange* from = &*begin;
    AddressRange* to = buffer.data();
    for (int shift = 0; shift < 32; shift += 16) {
        std::vector<std::size_t> start(65537, 0);
        for (std::size_t i = 0; i < size; ++i)
            ++start[((from[i].first >> shift) & 0xFFFFu) + 1];
        for (std::size_t d = 1; d < start.size(); ++d)
            start[d] += start[d - 1];
        for (std::size_t i = 0; i < size; ++i)
            to[start[(from[i].first >> shift) & 0xFFFFu]++] = from[i];
        std::swap(from, to);
    }
    // Two passes leave the sorted list where it started.
}

// Joins overlapping or adjacent ranges of a sorted list in place.
void coalesce(std::vector<AddressRange>& ranges)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (kept != 0 && AddressCount(ranges[i].first) <= AddressCount(ranges[kept - 1].last) + 1) {
            ranges[kept - 1].last = std::max(ranges[kept - 1].last, ranges[i].last);
            continue;
        }
        ranges[kept++] = ranges[i];
    }
    ranges.resize(kept);
}

void normalise(std::vector<AddressRange>& ranges)
{
    sort_by_first(ranges.begin(), ranges.end());
    coalesce(ranges);
}

// Appends to a sorted list, joining a range that touches the last one.
void append_range(std::vector<AddressRange>& out, AddressRange range)
{
    if (!out.empty() && AddressCount(range.first) <= AddressCount(out.back().last) + 1) {
        out.back().last = std::max(out.back().last, range.last);
        return;
    }
    out.push_back(range);
}

} // namespace

AddressSet AddressSet::from_ranges(std::vector<AddressRange> ranges)
{
    normalise(ranges);
    AddressSet set;
    set.ranges_ = std::move(ranges);
    return set;
}

AddressSet AddressSet::from_blocks(const std::vector<CidrBlock>& blocks)
{
    std::vector<AddressRange> ranges;
    ranges.reserve(blocks.size());
    for (const CidrBlock& block : blocks)
        ranges.push_back(block.range());
    return from_ranges(std::move(ranges));
}

AddressCount AddressSet::address_count() const
{
    return address::address_count(ranges_);
}

AddressCount address_count(std::span<const AddressRange> ranges)
{
    AddressCount count = 0;
    for (const AddressRange& range : ranges)
        count += range.size();
    return count;
}

bool AddressSet::contains(Address address) const
{
    const auto after = std::upper_bound(ranges_.begin(), ranges_.end(), address,
        [](Address a, const AddressRange& range) { return a < range.first; });
    return after != ranges_.begin() && address <= std::prev(after)->last;
}

AddressSet AddressSet::united(const AddressSet& other) const
{
    AddressSet out;
    out.ranges_.reserve(ranges_.size() + other.ranges_.size());
    auto a = ranges_.begin();
    auto b = other.ranges_.begin();
    while (a != ranges_.end() || b != other.ranges_.end()) {
        const bool take_a = b == other.ranges_.end() || (a != ranges_.end() && a->first <= b->first);
        append_range(out.ranges_, take_a ? *a++ : *b++);
    }
    return out;
}

AddressSet AddressSet::intersected(const AddressSet& other) const
{
    AddressSet out;
    auto a = ranges_.begin();
    auto b = other.ranges_.begin();
    while (a != ranges_.end() && b != other.ranges_.end()) {
        const Address first = std::max(a->first, b->first);
        const Address last = std::min(a->last, b->last);
        if (first <= last)
            out.ranges_.push_back({first, last});
        if (a->last < b->last)
            ++a;
        else
            ++b;
    }
    return out;
}

AddressSet AddressSet::complement() const
{
    AddressSet out;
    AddressCount next = 0;
    for (const AddressRange& range : ranges_) {
        if (range.first > next)
            out.ranges_.push_back({Address(next), Address(range.first - 1)});
        next = AddressCount(range.last) + 1;
    }
    if (next < whole_space)
        out.ranges_.push_back({Address(next), 0xFFFFFFFFu});
    return out;
}

AddressSet AddressSet::minus(const AddressSet& other) const
{
    return intersected(other.complement());
}

std::vector<CidrBlock> AddressSet::blocks() const
{
    return fewest_blocks(ranges_);
}

std::vector<CidrBlock> fewest_blocks(std::span<const AddressRange> ranges)
{
    std::vector<CidrBlock> out;
    out.reserve(ranges.size());
    for (const AddressRange& range : ranges)
        append_blocks(range, out);
    return out;
}

void append_blocks(AddressRange range, std::vector<CidrBlock>& out)
{
    AddressCount first = range.first;
    const AddressCount end = AddressCount(range.last) + 1;
    while (first < end) {
        // The largest block aligned at `first` that still ends inside.
        int host_bits = first == 0 ? 32 : std::countr_zero(first);
        while (host_bits > 0 && first + (AddressCount(1) << host_bits) > end)
            --host_bits;
        out.push_back({Address(first), 32 - host_bits});
        first += AddressCount(1) << host_bits;
    }
}

void AddressSetBuilder::add(AddressRange range)
{
    ranges_.push_back(range);
    if (ranges_.size() - merged_ > std::max<std::size_t>(merged_, 1u << 16))
        compact();
}

void AddressSetBuilder::compact()
{
    // The first merged_ ranges are sorted already: sort the rest and merge.
    const auto middle = ranges_.begin() + std::ptrdiff_t(merged_);
    sort_by_first(middle, ranges_.end());
    std::inplace_merge(ranges_.begin(), middle, ranges_.end(), by_first);
    coalesce(ranges_);
    merged_ = ranges_.size();
}

AddressSet AddressSetBuilder::build()
{
    compact();
    AddressSet set;
    set.ranges_ = std::move(ranges_);
    ranges_.clear();
    merged_ = 0;
    return set;
}

} // namespace netcalc::address
