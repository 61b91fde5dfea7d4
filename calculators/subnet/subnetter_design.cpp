#include "calculators/subnet/subnetter_design.h"

#include "forms/icons.h"
#include "core/product.h"
#include "calculators/window_names.h"

using namespace Qt::Literals::StringLiterals;

namespace ipv4 {
namespace {

using K = ControlKind;

constexpr FontSpec octet_font{u"Courier", 12, true};
constexpr FontSpec bits_font{u"Courier", 9.75};
constexpr FontSpec class_font{u"MS Sans Serif", 9.75, true};
constexpr FontSpec figure_font{u"MS Sans Serif", 8.25, true};
constexpr FontSpec network_font{u"MS Sans Serif", 12, true};
constexpr FontSpec broadcast_font{u"MS Sans Serif", 9.75, true};
constexpr FontSpec step_font{u"Arial", 8.25};

const QString credit_line = u"作者: "_s + author_name + u"    汉化: "_s + translator_name;

constexpr QStringView window_frame = u"ip_subnet_frame";
constexpr QStringView mask_frame = u"Frame1";
constexpr QStringView network_frame = u"Frame2";
constexpr QStringView bits_frame = u"sub_mask_frame";

// Bit-string boxes: the computation writes them, they take no typing.
constexpr ControlSpec bits_box(QStringView name, double left, double top, int tab_index)
{
    return {.name = name, .kind = K::TextBox, .container = bits_frame, .left = left, .top = top,
            .width = 975, .height = 285, .tab_index = tab_index, .font = bits_font,
            .background = colours::yellow, .borderless = true};
}

const ControlSpec controls[] = {
    {.name = window_frame, .kind = K::Frame, .width = 8295, .height = 6015, .tab_index = 0},
    {.name = u"Command4", .kind = K::CommandButton, .left = 3960, .top = 4560, .width = 1335, .height = 255,
     .tab_index = 57, .text = u"< 前一个子网", .font = step_font},
    {.name = u"Command1", .kind = K::CommandButton, .left = 5280, .top = 6120, .width = 1095, .height = 375,
     .tab_index = 54, .text = u"菜单"},
    {.name = u"Command2", .kind = K::CommandButton, .left = 6480, .top = 6120, .width = 1095, .height = 375,
     .tab_index = 43, .text = u"退出"},
    {.name = u"Label5", .kind = K::Label, .left = 240, .top = 6120, .width = 4335, .height = 255,
     .tab_index = 55, .text = credit_line},

    {.name = u"sub_Label1", .kind = K::Label, .container = window_frame, .left = 120, .top = 240,
     .width = 855, .height = 375, .tab_index = 17, .text = u"主机 IP"},
    {.name = u"sub_address(0)", .kind = K::TextBox, .container = window_frame, .left = 1320, .top = 240,
     .width = 615, .height = 375, .tab_index = 1, .font = octet_font,
     .accessible_name = u"主机 IP 第 1 个 8 位组"},
    {.name = u"sub_address(1)", .kind = K::TextBox, .container = window_frame, .left = 1920, .top = 240,
     .width = 615, .height = 375, .tab_index = 2, .font = octet_font,
     .accessible_name = u"主机 IP 第 2 个 8 位组"},
    {.name = u"sub_address(2)", .kind = K::TextBox, .container = window_frame, .left = 2520, .top = 240,
     .width = 615, .height = 375, .tab_index = 3, .font = octet_font,
     .accessible_name = u"主机 IP 第 3 个 8 位组"},
    {.name = u"sub_address(3)", .kind = K::TextBox, .container = window_frame, .left = 3120, .top = 240,
     .width = 615, .height = 375, .tab_index = 4, .font = octet_font,
     .accessible_name = u"主机 IP 第 4 个 8 位组"},
    {.name = u"sub_class", .kind = K::Label, .container = window_frame, .left = 3960, .top = 120,
     .width = 2415, .height = 495, .tab_index = 16, .font = class_font, .accessible_name = u"地址类别"},
    {.name = u"Command5", .kind = K::CommandButton, .container = window_frame, .left = 5640, .top = 3240,
     .width = 2295, .height = 495, .tab_index = 58, .text = u"显示下 20 个子网"},

    {.name = mask_frame, .kind = K::Frame, .container = window_frame, .left = 120, .top = 600,
     .width = 8055, .height = 1455, .tab_index = 18},
    {.name = u"scr_mask_bits", .kind = K::HorizontalScrollBar, .container = mask_frame, .left = 240,
     .top = 240, .width = 2415, .height = 375, .tab_index = 19, .accessible_name = u"掩码位"},
    {.name = u"lbl_sub2", .kind = K::Label, .container = mask_frame, .left = 2880, .top = 240,
     .width = 2775, .height = 255, .tab_index = 49, .font = figure_font},
    {.name = u"Command6", .kind = K::CommandButton, .container = mask_frame, .left = 7230, .top = 585,
     .width = 560, .height = 280, .tab_index = 59, .text = u"帮助"},
    {.name = u"Label1", .kind = K::Label, .container = mask_frame, .left = 360, .top = 720,
     .width = 855, .height = 255, .tab_index = 20, .text = u"掩 码 位:"},
    {.name = u"lbl_mask_bits", .kind = K::Label, .container = mask_frame, .left = 1320, .top = 720,
     .width = 495, .height = 255, .tab_index = 21},
    {.name = u"lbl_subnet_mask", .kind = K::Label, .container = mask_frame, .left = 120, .top = 960,
     .width = 2655, .height = 375, .tab_index = 25, .font = octet_font},
    {.name = u"Label2(0)", .kind = K::Label, .container = mask_frame, .left = 2760, .top = 600,
     .width = 975, .height = 255, .tab_index = 22, .text = u"子网位"},
    {.name = u"lbl_info(0)", .kind = K::Label, .container = mask_frame, .left = 3840, .top = 600,
     .width = 975, .height = 255, .tab_index = 26, .font = figure_font, .background = colours::cyan},
    {.name = u"Label2(2)", .kind = K::Label, .container = mask_frame, .left = 4920, .top = 600,
     .width = 975, .height = 255, .tab_index = 23, .text = u"子网最多"},
    {.name = u"lbl_info(1)", .kind = K::Label, .container = mask_frame, .left = 6000, .top = 600,
     .width = 1215, .height = 255, .tab_index = 27, .font = figure_font, .background = colours::cyan},
    {.name = u"Label2(1)", .kind = K::Label, .container = mask_frame, .left = 2760, .top = 960,
     .width = 975, .height = 255, .tab_index = 48, .text = u"主机位"},
    {.name = u"lbl_info(3)", .kind = K::Label, .container = mask_frame, .left = 3840, .top = 960,
     .width = 975, .height = 255, .tab_index = 47, .font = figure_font, .background = colours::cyan},
    {.name = u"Label2(3)", .kind = K::Label, .container = mask_frame, .left = 4920, .top = 960,
     .width = 975, .height = 255, .tab_index = 24, .text = u"主机最多"},
    {.name = u"lbl_info(2)", .kind = K::Label, .container = mask_frame, .left = 6000, .top = 960,
     .width = 1215, .height = 255, .tab_index = 28, .font = figure_font, .background = colours::cyan},

    {.name = network_frame, .kind = K::Frame, .container = window_frame, .left = 120, .top = 2040,
     .width = 8055, .height = 975, .tab_index = 44},
    {.name = u"Label9(0)", .kind = K::Label, .container = network_frame, .left = 120, .top = 240,
     .width = 1455, .height = 255, .tab_index = 50, .text = u"当前网络:"},
    {.name = u"lbl_bonus", .kind = K::Label, .container = network_frame, .left = 1440, .top = 240,
     .width = 1575, .height = 255, .tab_index = 51, .text = u"0.0.0.0"},
    {.name = u"Label9(1)", .kind = K::Label, .container = network_frame, .left = 2640, .top = 240,
     .width = 1455, .height = 255, .tab_index = 52, .text = u"   子网掩码:"},
    {.name = u"lbl_bonus2", .kind = K::Label, .container = network_frame, .left = 4200, .top = 240,
     .width = 1575, .height = 255, .tab_index = 53, .text = u"0.0.0.0"},
    {.name = u"Label4", .kind = K::Label, .container = network_frame, .left = 120, .top = 480,
     .width = 1455, .height = 255, .tab_index = 45, .text = u"当前主机范围:"},
    {.name = u"txt_hosts", .kind = K::MultiLineTextBox, .container = network_frame, .left = 1920,
     .top = 480, .width = 3975, .height = 285, .tab_index = 46, .accessible_name = u"当前主机范围"},

    {.name = bits_frame, .kind = K::Frame, .container = window_frame, .left = 120, .top = 3120,
     .width = 5415, .height = 2895, .tab_index = 5},
    {.name = u"sub_label2(0)", .kind = K::Label, .container = bits_frame, .left = 120, .top = 240,
     .width = 495, .height = 255, .tab_index = 15, .text = u"主机"},
    bits_box(u"sub_host_bin(0)", 960, 240, 13),
    bits_box(u"sub_host_bin(1)", 2040, 240, 12),
    bits_box(u"sub_host_bin(2)", 3120, 240, 11),
    bits_box(u"sub_host_bin(3)", 4200, 240, 10),
    {.name = u"sub_label2(1)", .kind = K::Label, .container = bits_frame, .left = 120, .top = 600,
     .width = 495, .height = 255, .tab_index = 14, .text = u"掩码"},
    bits_box(u"sub_mask_bin(0)", 960, 600, 9),
    bits_box(u"sub_mask_bin(1)", 2040, 600, 8),
    bits_box(u"sub_mask_bin(2)", 3120, 600, 7),
    bits_box(u"sub_mask_bin(3)", 4200, 600, 6),
    {.name = u"Line1(0)", .kind = K::Line, .container = bits_frame, .left = 960, .top = 960,
     .width = 5160, .height = 960},
    {.name = u"Label3(0)", .kind = K::Label, .container = bits_frame, .left = 120, .top = 1080,
     .width = 735, .height = 255, .tab_index = 33, .text = u"子  网"},
    bits_box(u"txt_act_subnet(0)", 960, 1080, 29),
    bits_box(u"txt_act_subnet(1)", 2040, 1080, 30),
    bits_box(u"txt_act_subnet(2)", 3120, 1080, 31),
    bits_box(u"txt_act_subnet(3)", 4200, 1080, 32),
    {.name = u"Label3(1)", .kind = K::Label, .container = bits_frame, .left = 120, .top = 1440,
     .width = 615, .height = 255, .tab_index = 35, .text = u"子  网"},
    {.name = u"lbl_the_subnet", .kind = K::Label, .container = bits_frame, .left = 1080, .top = 1440,
     .width = 2655, .height = 495, .tab_index = 34, .font = network_font},
    {.name = u"Command3", .kind = K::CommandButton, .container = bits_frame, .left = 3840, .top = 1680,
     .width = 1335, .height = 255, .tab_index = 56, .text = u"下一个子网 >", .font = step_font},
    {.name = u"Line1(1)", .kind = K::Line, .container = bits_frame, .left = 960, .top = 2040,
     .width = 5160, .height = 2040},
    {.name = u"Label3(2)", .kind = K::Label, .container = bits_frame, .left = 120, .top = 2160,
     .width = 735, .height = 255, .tab_index = 36, .text = u"广播地址:"},
    bits_box(u"txt_broad_bin(0)", 960, 2160, 37),
    bits_box(u"txt_broad_bin(1)", 2040, 2160, 38),
    bits_box(u"txt_broad_bin(2)", 3120, 2160, 39),
    bits_box(u"txt_broad_bin(3)", 4200, 2160, 40),
    {.name = u"Label3(3)", .kind = K::Label, .container = bits_frame, .left = 120, .top = 2520,
     .width = 735, .height = 255, .tab_index = 41, .text = u"广播地址:"},
    {.name = u"lbl_the_broad", .kind = K::Label, .container = bits_frame, .left = 1080, .top = 2520,
     .width = 2055, .height = 255, .tab_index = 42, .font = broadcast_font},
};

} // namespace

WindowDesign subnetter_design()
{
    return {
        .name = window_names::subnetter,
        .caption = u"Parcelo v1.2"_s + QString(14, u' ') + u"--- 子网掩码计算器 ---"_s + QString(9, u' ')
            + maker_address,
        .client_twips = {8295, 6525},
        .unload_list = {window_names::menu},
        .centred = false,
        .icon = window_icon(u"/24", QColor(0xc0, 0x5a, 0x1e)),
    };
}

std::span<const ControlSpec> subnetter_controls()
{
    return controls;
}

} // namespace ipv4
