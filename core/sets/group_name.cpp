#include "core/sets/group_name.h"

#include "core/device/field_text.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::sets {
namespace {

// Cisco ASA object names: letters, digits and these.
constexpr QStringView cisco_name_signs = u".!@#$%^&()-_{}";

bool cisco_name_character(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
        || cisco_name_signs.contains(c);
}

} // namespace

bool names_a_group(Format format)
{
    return format == Format::cisco || format == Format::cisco_asa || format == Format::huawei || format == Format::h3c;
}

notation::Parsed<QString> checked_group_name(Format format, QStringView typed)
{
    const QString name = device::folded_field(typed);
    if (!names_a_group(format))
        return name;
    if (!device::is_plain_name(name))
        return notation::refused(u"地址组的名称应为一个词：ASCII 字母、数字或符号，不含空白、引号和“?”"_s);
    if (format == Format::cisco_asa) {
        if (name.size() > 64)
            return notation::refused(u"Cisco ASA 地址组的名称最多 64 个字符"_s);
        if (!std::ranges::all_of(name, cisco_name_character))
            return notation::refused(u"Cisco ASA 地址组的名称只能含字母、数字和 .!@#$%^&()-_{}"_s);
    }
    if (format == Format::h3c && name.size() > 31)
        return notation::refused(u"H3C 地址组的名称最多 31 个字符"_s);
    return name;
}

} // namespace netcalc::sets
