#include "core/address/address_range.h"

#include <bit>

namespace netcalc::address {

CidrBlock covering_block(Address a, Address b)
{
    const int length = std::countl_zero(Address(a ^ b));
    return {Address(a & netmask_of(length)), length};
}

QString dotted(Address address)
{
    std::string text;
    append_dotted(text, address);
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QString cidr_text(CidrBlock block)
{
    return dotted(block.network) + u'/' + QString::number(block.prefix_length);
}

QString range_text(AddressRange range)
{
    return dotted(range.first) + u'-' + dotted(range.last);
}

void append_dotted(std::string& out, Address address)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        const unsigned octet = (address >> shift) & 0xFFu;
        if (octet >= 100)
            out.push_back(char('0' + octet / 100));
        if (octet >= 10)
            out.push_back(char('0' + octet / 10 % 10));
        out.push_back(char('0' + octet % 10));
        if (shift != 0)
            out.push_back('.');
    }
}

std::optional<Address> read_dotted(QStringView text)
{
    Address address = 0;
    qsizetype at = 0;
    for (int part = 0; part < 4; ++part) {
        if (part != 0) {
            if (at >= text.size() || text[at] != u'.')
                return std::nullopt;
            ++at;
        }
        unsigned value = 0;
        int digits = 0;
        while (at < text.size() && text[at] >= u'0' && text[at] <= u'9') {
            if (++digits > 3)
                return std::nullopt;
            value = value * 10 + unsigned(text[at].unicode() - u'0');
            ++at;
        }
        if (digits == 0 || value > 255)
            return std::nullopt;
        address = (address << 8) | value;
    }
    if (at != text.size())
        return std::nullopt;
    return address;
}

} // namespace netcalc::address
