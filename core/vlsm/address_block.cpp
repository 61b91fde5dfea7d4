#include "core/vlsm/address_block.h"

#include <bit>

namespace netcalc {

std::optional<int> prefix_length_of_mask(quint32 mask)
{
    const int ones = std::countl_one(mask);
    if (prefix_mask(ones) != mask)
        return std::nullopt;
    return ones;
}

QString dotted_quad(quint32 address)
{
    QString text;
    text.reserve(15);
    for (int shift = 24; shift >= 0; shift -= 8) {
        text.append(QString::number((address >> shift) & 0xFFu));
        if (shift > 0)
            text.append(u'.');
    }
    return text;
}

QString cidr_text(AddressBlock block)
{
    return dotted_quad(block.network) + u'/' + QString::number(block.prefix_length);
}

std::optional<quint32> read_dotted_quad(QStringView text)
{
    quint32 address = 0;
    int parts = 0;
    int digits = 0;
    quint32 part = 0;
    for (const QChar c : text) {
        if (c == u'.') {
            if (digits == 0 || ++parts == 4)
                return std::nullopt;
            address = (address << 8) | part;
            part = 0;
            digits = 0;
        } else if (c >= u'0' && c <= u'9') {
            if (++digits > 3)
                return std::nullopt;
            part = part * 10 + quint32(c.unicode() - u'0');
            if (part > 255)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || parts != 3)
        return std::nullopt;
    return (address << 8) | part;
}

void append_fewest_blocks(quint64 first, quint64 end, std::vector<AddressBlock>& blocks)
{
    while (first < end) {
        // The largest size the current address is aligned to (2^32 at 0)...
        int host_bits = first == 0 ? 32 : std::countr_zero(first);
        // ...shrunk until the block ends inside the range.
        while ((quint64(1) << host_bits) > end - first)
            --host_bits;
        blocks.push_back({quint32(first), 32 - host_bits});
        first += quint64(1) << host_bits;
    }
}

} // namespace netcalc
