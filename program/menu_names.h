#pragma once

#include <QStringView>

// The launcher's controls by their designed names.
namespace netcalc::menu_names {

inline constexpr QStringView open_subnetter = u"Command3";    // "子网掩码计算器"
inline constexpr QStringView open_mask_checker = u"Command1"; // "通配符掩码检测器"
inline constexpr QStringView open_decimal = u"Command2";      // "十进制 IP 计算器"
inline constexpr QStringView open_vlsm = u"Command4";         // "VLSM 子网规划"
inline constexpr QStringView open_summarise = u"Command5";    // "路由汇总", in the second row
inline constexpr QStringView open_acl = u"Command6";          // "ACL 生成器"
inline constexpr QStringView open_ipv6 = u"Command7";         // "IPv6 计算器", in the third row
inline constexpr QStringView open_sets = u"Command8";         // "集合与路由对比"
inline constexpr QStringView open_prefix_list = u"Command9";  // "前缀列表生成器", third in the third row
inline constexpr QStringView credit = u"Label1";
inline constexpr QStringView pictures = u"Image1"; // Image1(0..1), left and right

} // namespace netcalc::menu_names
