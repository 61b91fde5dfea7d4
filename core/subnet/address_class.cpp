#include "core/subnet/address_class.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc::subnet {

AddressClass address_class(double first_octet)
{
    if (first_octet < 127)
        return {u"A 类地址"_s, 1, 8};
    if (first_octet == 127)
        return {u"回环地址"_s, 2, 16};
    if (first_octet < 192)
        return {u"B 类地址"_s, 2, 16};
    if (first_octet < 224)
        return {u"C 类地址"_s, 3, 24};
    // Multicast, experimental and anything that is no octet at all.
    return {u"无效的 IP 地址"_s, 3, 24};
}

} // namespace netcalc::subnet
