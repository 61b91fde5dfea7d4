#pragma once

#include "core/address/address_range.h"

#include <QString>
#include <span>
#include <vector>

namespace netcalc::address {

// A set of addresses of one family as sorted, disjoint, non-adjacent
// ranges: the one form every set has, so two equal sets have equal range
// lists.
template <class F>
class Set
{
public:
    using Bits = typename F::Bits;

    Set() = default;

    // The union of `ranges`, given in any order, overlapping or not.
    // O(n log n) (a linear radix sort for long IPv4 lists).
    static Set from_ranges(std::vector<Range<F>> ranges);

    // The union of `blocks`.
    static Set from_blocks(const std::vector<Block<F>>& blocks);

    const std::vector<Range<F>>& ranges() const { return ranges_; }
    bool empty() const { return ranges_.empty(); }
    // The number of addresses; for IPv6 the whole space has none that fits
    // (see count_text).
    typename F::Count address_count() const;
    bool contains(Bits address) const;

    // Linear merges of the two range lists.
    Set united(const Set& other) const;
    Set intersected(const Set& other) const;
    Set minus(const Set& other) const;
    // The addresses in exactly one of the two sets.
    Set symmetric_difference(const Set& other) const;
    // Every address of the family that is not in this set.
    Set complement() const;

    // The fewest CIDR blocks whose union is this set, in address order.
    std::vector<Block<F>> blocks() const;

    friend bool operator==(const Set&, const Set&) = default;

private:
    template <class>
    friend class SetBuilder;

    std::vector<Range<F>> ranges_;
};

// The IPv4 and IPv6 instances.
using AddressSet = Set<V4>;
using AddressSet6 = Set<V6>;

// Appends the fewest CIDR blocks that make up `range`, lowest first.
void append_blocks(Range<V4> range, std::vector<Block<V4>>& out);
void append_blocks(Range<V6> range, std::vector<Block<V6>>& out);

// The addresses in sorted, disjoint ranges (a Set's), the whole IPv4 space
// being 2^32.
AddressCount address_count(std::span<const AddressRange> ranges);

// The exact number of addresses in sorted, disjoint ranges (a Set's), in
// decimal digits: for IPv6 up to 2^128.
QString count_text(std::span<const Range<V4>> ranges);
QString count_text(std::span<const Range<V6>> ranges);

// The fewest CIDR blocks that make up sorted, disjoint, non-adjacent ranges
// (a Set's), in address order.
std::vector<Block<V4>> fewest_blocks(std::span<const Range<V4>> ranges);
std::vector<Block<V6>> fewest_blocks(std::span<const Range<V6>> ranges);

// Collects ranges one at a time and builds their set. It merges what it
// holds whenever the unmerged part outgrows the merged one, so a stream of
// any length needs memory in proportion to the set, not to the stream.
template <class F>
class SetBuilder
{
public:
    void add(Range<F> range);
    Set<F> build();

private:
    void compact();

    std::vector<Range<F>> ranges_;
    std::size_t merged_ = 0;
};

using AddressSetBuilder = SetBuilder<V4>;

extern template class Set<V4>;
extern template class Set<V6>;
extern template class SetBuilder<V4>;
extern template class SetBuilder<V6>;

} // namespace netcalc::address
