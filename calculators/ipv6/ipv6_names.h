#pragma once

#include <QStringView>

// The IPv6 calculator's controls by their designed names.
namespace netcalc::ipv6_names {

// The address and what it shows.
inline constexpr QStringView address_frame = u"fraAddress";
inline constexpr QStringView address_caption = u"lblAddressCaption";
inline constexpr QStringView address = u"txtAddress";       // any form, "%zone" and "/length" too
inline constexpr QStringView length_caption = u"lblLengthCaption";
inline constexpr QStringView length = u"scrLength";         // the prefix length, 0 to 128
inline constexpr QStringView length_shown = u"lblLength";   // "/64"
inline constexpr QStringView reason = u"lblReason";         // why the address was refused, empty when read
inline constexpr QStringView captions = u"lblCaption";      // lblCaption(0..caption_count - 1)
inline constexpr QStringView compressed = u"lblCompressed"; // RFC 5952 text
inline constexpr QStringView expanded = u"lblExpanded";
inline constexpr QStringView bits = u"lblBits";             // lblBits(0..1): four groups of sixteen each
inline constexpr QStringView decimal = u"lblDecimal";
inline constexpr QStringView network = u"lblNetwork";
inline constexpr QStringView last_address = u"lblLast";
inline constexpr QStringView address_count = u"lblCount";   // "2^64 = 18446744073709551616"
inline constexpr QStringView count_64 = u"lblCount64";      // the /64s, "—" above /64
inline constexpr QStringView ptr = u"lblPtr";
inline constexpr QStringView zones = u"txtZones";           // one reverse zone a line
inline constexpr QStringView zone_note = u"lblZoneNote";    // off a nibble boundary: how many zones
inline constexpr QStringView type = u"lblType";
inline constexpr QStringView type_block = u"lblTypeBlock";
inline constexpr QStringView type_rfc = u"lblTypeRfc";
inline constexpr QStringView reachable = u"lblReachable";
inline constexpr QStringView embedded = u"lblEmbedded";

// The interface identifier from a MAC address.
inline constexpr QStringView mac_frame = u"fraMac";
inline constexpr QStringView mac = u"txtMac";
inline constexpr QStringView mac_reason = u"lblMacReason";
inline constexpr QStringView halves = u"lblHalves";
inline constexpr QStringView inserted = u"lblInserted";
inline constexpr QStringView inverted = u"lblInverted";
inline constexpr QStringView interface_id = u"lblInterfaceId";
inline constexpr QStringView link_local = u"lblLinkLocal";
inline constexpr QStringView mac_address = u"lblMacAddress";  // in the /64 the address box shows
inline constexpr QStringView solicited_node = u"lblSolicited";
inline constexpr QStringView multicast_mac = u"lblMulticastMac";

// The subnets of the prefix.
inline constexpr QStringView split_frame = u"fraSplit";
inline constexpr QStringView new_length = u"scrNewLength";
inline constexpr QStringView new_length_shown = u"lblNewLength";
inline constexpr QStringView subnet_total = u"lblTotal";
inline constexpr QStringView subnet_number = u"txtFrom";     // K, counted from 0
inline constexpr QStringView split_reason = u"lblSplitReason";
inline constexpr QStringView subnet_page = u"txtPage";       // twenty subnets from K
inline constexpr QStringView previous_page = u"cmdPrevious"; // "< 上 20 个"
inline constexpr QStringView next_page = u"cmdNext";         // "下 20 个 >"
inline constexpr QStringView list_subnets = u"cmdList";      // "显示下 20 个子网"

// A unique local prefix.
inline constexpr QStringView ula_frame = u"fraUla";
inline constexpr QStringView ula = u"lblUla";
inline constexpr QStringView another_ula = u"cmdUla";        // "再生成一个"

inline constexpr QStringView menu = u"cmdMenu";
inline constexpr QStringView exit = u"cmdExit";

inline constexpr int caption_count = 27;

} // namespace netcalc::ipv6_names
