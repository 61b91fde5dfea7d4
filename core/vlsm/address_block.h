#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace netcalc {

// A CIDR block: a network address aligned to its prefix length. Sizes and
// ends are 64-bit, so 0.0.0.0/0 (2^32 addresses) and the end of
// 255.255.255.255/32 are plain numbers.
struct AddressBlock {
    quint32 network = 0;
    int prefix_length = 32; // 0..32

    friend bool operator==(const AddressBlock&, const AddressBlock&) = default;
};

// 2^(32 - prefix_length): the number of addresses of a block.
constexpr quint64 block_size(int prefix_length) { return quint64(1) << (32 - prefix_length); }

// One past the block's last address.
constexpr quint64 block_end(AddressBlock block) { return quint64(block.network) + block_size(block.prefix_length); }

// The mask with `prefix_length` leading one bits.
constexpr quint32 prefix_mask(int prefix_length)
{
    return prefix_length == 0 ? 0u : quint32(~quint32(0) << (32 - prefix_length));
}

// The prefix length of a contiguous mask (ones, then zeros), or none.
std::optional<int> prefix_length_of_mask(quint32 mask);

// "192.168.10.0".
QString dotted_quad(quint32 address);

// "192.168.10.0/24".
QString cidr_text(AddressBlock block);

// Four parts of one to three ASCII digits, each at most 255, joined by ".",
// nothing around them. Callers fold full-width digits and full stops first.
std::optional<quint32> read_dotted_quad(QStringView text);

// The fewest CIDR blocks that cover exactly the addresses first..end-1
// (end at most 2^32), lowest first, appended to `blocks`: each step takes
// the largest block aligned at the current address that stays inside.
void append_fewest_blocks(quint64 first, quint64 end, std::vector<AddressBlock>& blocks);

} // namespace netcalc
