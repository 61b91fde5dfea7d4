#pragma once

#include <QStringView>

// The subnet calculator's controls by their designed names.
namespace netcalc::subnetter_names {

// Frames: the whole calculator, the mask figures, the current network and
// the bit strings.
inline constexpr QStringView window_frame = u"ip_subnet_frame";
inline constexpr QStringView mask_frame = u"Frame1";
inline constexpr QStringView network_frame = u"Frame2";
inline constexpr QStringView bits_frame = u"sub_mask_frame";

// Input: the host address, octet by octet, and the mask length.
inline constexpr QStringView address = u"sub_address"; // sub_address(0..3)
inline constexpr QStringView mask_length = u"scr_mask_bits";

// Results.
inline constexpr QStringView address_class = u"sub_class";
inline constexpr QStringView remark = u"lbl_sub2"; // "Subnetting", "Supernetting" or a warning
inline constexpr QStringView mask_length_shown = u"lbl_mask_bits";
inline constexpr QStringView subnet_mask = u"lbl_subnet_mask";
// lbl_info(0) subnet bits, (1) subnet count, (2) host count, (3) host bits
inline constexpr QStringView figures = u"lbl_info";
inline constexpr QStringView network_shown = u"lbl_bonus";
inline constexpr QStringView subnet_mask_shown = u"lbl_bonus2";
inline constexpr QStringView host_range = u"txt_hosts";
inline constexpr QStringView network = u"lbl_the_subnet";
inline constexpr QStringView broadcast = u"lbl_the_broad";

// Bit strings, four octets each.
inline constexpr QStringView host_bits = u"sub_host_bin";
inline constexpr QStringView mask_bits = u"sub_mask_bin";
inline constexpr QStringView network_bits = u"txt_act_subnet";
inline constexpr QStringView broadcast_bits = u"txt_broad_bin";

// Commands.
inline constexpr QStringView menu = u"Command1";
inline constexpr QStringView exit = u"Command2";
inline constexpr QStringView next_subnet = u"Command3";     // "下一个子网 >"
inline constexpr QStringView previous_subnet = u"Command4"; // "< 前一个子网"
inline constexpr QStringView list_subnets = u"Command5";    // "显示下 20 个子网"
inline constexpr QStringView help = u"Command6";

// Captions.
inline constexpr QStringView credit = u"Label5";
inline constexpr QStringView host_caption = u"sub_Label1";
inline constexpr QStringView mask_length_caption = u"Label1";
inline constexpr QStringView figure_captions = u"Label2";  // Label2(0..3)
inline constexpr QStringView network_captions = u"Label9"; // Label9(0..1)
inline constexpr QStringView host_range_caption = u"Label4";
inline constexpr QStringView bits_captions = u"sub_label2"; // sub_label2(0..1)
inline constexpr QStringView result_captions = u"Label3";   // Label3(0..3)
inline constexpr QStringView bits_lines = u"Line1";         // Line1(0..1)

} // namespace netcalc::subnetter_names
