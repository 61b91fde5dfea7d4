#pragma once

#include "core/address/address_range.h"

#include <span>
#include <vector>

namespace netcalc::address {

// A set of IPv4 addresses as sorted, disjoint, non-adjacent ranges: the
// one form every set has, so two equal sets have equal range lists.
class AddressSet
{
public:
    AddressSet() = default;

    // The union of `ranges`, given in any order, overlapping or not.
    // O(n log n).
    static AddressSet from_ranges(std::vector<AddressRange> ranges);

    // The union of `blocks`.
    static AddressSet from_blocks(const std::vector<CidrBlock>& blocks);

    const std::vector<AddressRange>& ranges() const { return ranges_; }
    bool empty() const { return ranges_.empty(); }
    AddressCount address_count() const;
    bool contains(Address address) const;

    // Linear merges of the two range lists.
    AddressSet united(const AddressSet& other) const;
    AddressSet intersected(const AddressSet& other) const;
    AddressSet minus(const AddressSet& other) const;
    AddressSet complement() const;

    // The fewest CIDR blocks whose union is this set, in address order.
    std::vector<CidrBlock> blocks() const;

    friend bool operator==(const AddressSet&, const AddressSet&) = default;

private:
    friend class AddressSetBuilder;

    std::vector<AddressRange> ranges_;
};

// Appends the fewest CIDR blocks that make up `range`, lowest first.
void append_blocks(AddressRange range, std::vector<CidrBlock>& out);

// The addresses in sorted, disjoint ranges (an AddressSet's), the whole
// space being 2^32.
AddressCount address_count(std::span<const AddressRange> ranges);

// The fewest CIDR blocks that make up sorted, disjoint, non-adjacent ranges
// (an AddressSet's), in address order.
std::vector<CidrBlock> fewest_blocks(std::span<const AddressRange> ranges);

// Collects ranges one at a time and builds their set. It merges what it
// holds whenever the unmerged part outgrows the merged one, so a stream of
// any length needs memory in proportion to the set, not to the stream.
class AddressSetBuilder
{
public:
    void add(AddressRange range);
    AddressSet build();

private:
    void compact();

    std::vector<AddressRange> ranges_;
    std::size_t merged_ = 0;
};

} // namespace netcalc::address
