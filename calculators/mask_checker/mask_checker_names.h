#pragma once

#include <QStringView>

// The wildcard mask checker's controls by their designed names.
namespace netcalc::mask_checker_names {

inline constexpr QStringView octets = u"ipadd1";       // ipadd1(0..3) address, ipadd1(4..7) wildcard mask
inline constexpr QStringView match_lists = u"validip"; // validip(0..3): one per octet
inline constexpr QStringView captions = u"Label1";     // Label1(0..1): "IP 地址", "通配符掩码"
inline constexpr QStringView match_caption = u"Label2";
inline constexpr QStringView compute = u"Command1";     // "计     算"
inline constexpr QStringView send_report = u"Command2"; // "发送到记事本"
inline constexpr QStringView menu = u"Command3";
inline constexpr QStringView exit = u"Command4";
inline constexpr QStringView line = u"Line1";

inline constexpr int octet_count = 8; // four address octets, then four mask octets
inline constexpr int match_list_count = 4;

} // namespace netcalc::mask_checker_names
