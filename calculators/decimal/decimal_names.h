#pragma once

#include <QStringView>

// The decimal converter's controls by their designed names.
namespace netcalc::decimal_names {

inline constexpr QStringView octets = u"ipadd1";       // ipadd1(0..3): the dotted quad
inline constexpr QStringView to_decimal = u"Command1"; // "计算十进制"
inline constexpr QStringView decimal_result = u"decout";
inline constexpr QStringView decimal_input = u"decin";
inline constexpr QStringView to_dotted = u"Command2"; // "计算 IP 地址"
inline constexpr QStringView dotted_result = u"ipout";
inline constexpr QStringView explanation = u"Text1";
inline constexpr QStringView captions = u"Label1"; // Label1(0..1)
inline constexpr QStringView menu = u"Command3";
inline constexpr QStringView exit = u"Command4";
inline constexpr QStringView upper_line = u"Line1";
inline constexpr QStringView middle_line = u"Line3";
inline constexpr QStringView lower_line = u"Line2";

inline constexpr int octet_count = 4;

} // namespace netcalc::decimal_names
