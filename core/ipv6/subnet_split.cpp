#include "core/ipv6/subnet_split.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc::ipv6 {
namespace {

int index_bits(const SubnetSplit& split)
{
    return split.new_length - split.parent.prefix_length;
}

} // namespace

notation::Parsed<SubnetSplit> split_block(const Block6& parent, int new_length)
{
    if (new_length <= parent.prefix_length || new_length > 128) {
        return notation::refused(u"“/"_s + QString::number(new_length) + u"”：子网的前缀长度须大于 "_s
            + QString::number(parent.prefix_length) + u"，且不超过 128"_s);
    }
    return SubnetSplit{block_of(parent.network, parent.prefix_length), new_length};
}

QString subnet_total_text(const SubnetSplit& split)
{
    return address::power_of_two_text(index_bits(split));
}

bool has_subnet(const SubnetSplit& split, Uint128 index)
{
    const int bits = index_bits(split);
    return bits >= 128 || (index >> bits) == 0;
}

Block6 subnet_at(const SubnetSplit& split, Uint128 index)
{
    const int host_bits = 128 - split.new_length;
    const Uint128 offset = host_bits >= 128 ? Uint128(0) : index << host_bits;
    return {split.parent.network | offset, split.new_length};
}

std::vector<NumberedSubnet> subnet_page(const SubnetSplit& split, Uint128 from, int count)
{
    std::vector<NumberedSubnet> page;
    for (Uint128 index = from; page.size() < std::size_t(count) && has_subnet(split, index); ++index) {
        page.push_back({index, subnet_at(split, index)});
        if (index == ~Uint128(0))
            break;
    }
    return page;
}

} // namespace netcalc::ipv6
