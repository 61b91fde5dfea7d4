#include "calculators/subnet/subnetter_design.h"

#include "calculators/subnet/subnetter_names.h"
#include "calculators/window_names.h"
#include "core/product.h"
#include "forms/icons.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

using K = ControlKind;
namespace names = subnetter_names;

constexpr FontSpec octet_font{u"Courier", 12, true};
constexpr FontSpec bits_font{u"Courier", 9.75};
constexpr FontSpec class_font{u"MS Sans Serif", 9.75, true};
constexpr FontSpec figure_font{u"MS Sans Serif", 8.25, true};
constexpr FontSpec network_font{u"MS Sans Serif", 12, true};
constexpr FontSpec broadcast_font{u"MS Sans Serif", 9.75, true};
constexpr FontSpec step_font{u"Arial", 8.25};

const QString credit_line = u"作者: "_s + author_name + u"    汉化: "_s + translator_name;

using names::bits_frame;
using names::mask_frame;
using names::network_frame;
using names::window_frame;

constexpr BoxRow address = {.first = {.name = names::address,
                                .index = 0,
                                .kind = K::TextBox,
                                .container = window_frame,
                                .left = 1320,
                                .top = 240,
                                .width = 615,
                                .height = 375,
                                .font = octet_font,
                                .accessible_name = u"主机 IP 第 %1 个 8 位组"},
    .pitch = 600};

// Bit-string rows: the computation writes them, they take no typing.
// A screen reader names each element by its row and place.
constexpr BoxRow bits_row(QStringView array, double top, QStringView accessible_name)
{
    return {.first = {.name = array,
                .index = 0,
                .kind = K::TextBox,
                .container = bits_frame,
                .left = 960,
                .top = top,
                .width = 975,
                .height = 285,
                .font = bits_font,
                .background = colours::yellow,
                .borderless = true,
                .accessible_name = accessible_name,
                // Results show and copy but take no typing: the display
                // always belongs to the inputs.
                .read_only = true},
        .pitch = 1080};
}
constexpr BoxRow host_bits = bits_row(names::host_bits, 240, u"主机二进制 第 %1 段");
constexpr BoxRow mask_bits = bits_row(names::mask_bits, 600, u"掩码二进制 第 %1 段");
constexpr BoxRow network_bits = bits_row(names::network_bits, 1080, u"子网二进制 第 %1 段");
constexpr BoxRow broadcast_bits = bits_row(names::broadcast_bits, 2160, u"广播地址二进制 第 %1 段");

// clang-format off
const ControlSpec controls[] = {
    {.name = window_frame, .kind = K::Frame, .width = 8295, .height = 6015, .tab_index = 0},
    {.name = names::previous_subnet, .kind = K::CommandButton, .left = 3960, .top = 4560, .width = 1335, .height = 255,
     .tab_index = 57, .text = u"< 前一个子网", .font = step_font},
    {.name = names::menu, .kind = K::CommandButton, .left = 5280, .top = 6120, .width = 1095, .height = 375,
     .tab_index = 54, .text = u"菜单"},
    {.name = names::exit, .kind = K::CommandButton, .left = 6480, .top = 6120, .width = 1095, .height = 375,
     .tab_index = 43, .text = u"退出"},
    {.name = names::credit, .kind = K::Label, .left = 240, .top = 6120, .width = 4335, .height = 255,
     .tab_index = 55, .text = credit_line},

    {.name = names::host_caption, .kind = K::Label, .container = window_frame, .left = 120, .top = 240,
     .width = 855, .height = 375, .tab_index = 17, .text = u"主机 IP"},
    row_element(address, 0, 1),
    row_element(address, 1, 2),
    row_element(address, 2, 3),
    row_element(address, 3, 4),
    {.name = names::address_class, .kind = K::Label, .container = window_frame, .left = 3960, .top = 120,
     .width = 2415, .height = 495, .tab_index = 16, .font = class_font, .accessible_name = u"地址类别"},
    {.name = names::list_subnets, .kind = K::CommandButton, .container = window_frame, .left = 5640, .top = 3240,
     .width = 2295, .height = 495, .tab_index = 58, .text = u"显示下 20 个子网"},

    {.name = mask_frame, .kind = K::Frame, .container = window_frame, .left = 120, .top = 600,
     .width = 8055, .height = 1455, .tab_index = 18},
    {.name = names::mask_length, .kind = K::HorizontalScrollBar, .container = mask_frame, .left = 240,
     .top = 240, .width = 2415, .height = 375, .tab_index = 19, .accessible_name = u"掩码位"},
    {.name = names::remark, .kind = K::Label, .container = mask_frame, .left = 2880, .top = 240,
     .width = 2775, .height = 255, .tab_index = 49, .font = figure_font, .accessible_name = u"掩码说明"},
    {.name = names::help, .kind = K::CommandButton, .container = mask_frame, .left = 7230, .top = 585,
     .width = 560, .height = 280, .tab_index = 59, .text = u"帮助"},
    {.name = names::mask_length_caption, .kind = K::Label, .container = mask_frame, .left = 360, .top = 720,
     .width = 855, .height = 255, .tab_index = 20, .text = u"掩 码 位:"},
    {.name = names::mask_length_shown, .kind = K::Label, .container = mask_frame, .left = 1320, .top = 720,
     .width = 495, .height = 255, .tab_index = 21, .accessible_name = u"掩码位数"},
    {.name = names::subnet_mask, .kind = K::Label, .container = mask_frame, .left = 120, .top = 960,
     .width = 2655, .height = 375, .tab_index = 25, .font = octet_font, .accessible_name = u"子网掩码"},
    {.name = names::figure_captions, .index = 0, .kind = K::Label, .container = mask_frame, .left = 2760, .top = 600,
     .width = 975, .height = 255, .tab_index = 22, .text = u"子网位"},
    {.name = names::figures, .index = 0, .kind = K::Label, .container = mask_frame, .left = 3840, .top = 600,
     .width = 975, .height = 255, .tab_index = 26, .font = figure_font, .background = colours::cyan,
     .accessible_name = u"子网位数"},
    {.name = names::figure_captions, .index = 2, .kind = K::Label, .container = mask_frame, .left = 4920, .top = 600,
     .width = 975, .height = 255, .tab_index = 23, .text = u"子网最多"},
    {.name = names::figures, .index = 1, .kind = K::Label, .container = mask_frame, .left = 6000, .top = 600,
     .width = 1215, .height = 255, .tab_index = 27, .font = figure_font, .background = colours::cyan,
     .accessible_name = u"最多子网数"},
    {.name = names::figure_captions, .index = 1, .kind = K::Label, .container = mask_frame, .left = 2760, .top = 960,
     .width = 975, .height = 255, .tab_index = 48, .text = u"主机位"},
    {.name = names::figures, .index = 3, .kind = K::Label, .container = mask_frame, .left = 3840, .top = 960,
     .width = 975, .height = 255, .tab_index = 47, .font = figure_font, .background = colours::cyan,
     .accessible_name = u"主机位数"},
    {.name = names::figure_captions, .index = 3, .kind = K::Label, .container = mask_frame, .left = 4920, .top = 960,
     .width = 975, .height = 255, .tab_index = 24, .text = u"主机最多"},
    {.name = names::figures, .index = 2, .kind = K::Label, .container = mask_frame, .left = 6000, .top = 960,
     .width = 1215, .height = 255, .tab_index = 28, .font = figure_font, .background = colours::cyan,
     .accessible_name = u"最多主机数"},

    {.name = network_frame, .kind = K::Frame, .container = window_frame, .left = 120, .top = 2040,
     .width = 8055, .height = 975, .tab_index = 44},
    {.name = names::network_captions, .index = 0, .kind = K::Label, .container = network_frame, .left = 120, .top = 240,
     .width = 1455, .height = 255, .tab_index = 50, .text = u"当前网络:"},
    {.name = names::network_shown, .kind = K::Label, .container = network_frame, .left = 1440, .top = 240,
     .width = 1575, .height = 255, .tab_index = 51, .text = u"0.0.0.0", .accessible_name = u"当前网络"},
    {.name = names::network_captions, .index = 1, .kind = K::Label, .container = network_frame, .left = 2640, .top = 240,
     .width = 1455, .height = 255, .tab_index = 52, .text = u"   子网掩码:"},
    {.name = names::subnet_mask_shown, .kind = K::Label, .container = network_frame, .left = 4200, .top = 240,
     .width = 1575, .height = 255, .tab_index = 53, .text = u"0.0.0.0",
     .accessible_name = u"当前网络的子网掩码"},
    {.name = names::host_range_caption, .kind = K::Label, .container = network_frame, .left = 120, .top = 480,
     .width = 1455, .height = 255, .tab_index = 45, .text = u"当前主机范围:"},
    {.name = names::host_range, .kind = K::MultiLineTextBox, .container = network_frame, .left = 1920,
     .top = 480, .width = 3975, .height = 285, .tab_index = 46, .accessible_name = u"当前主机范围",
     .read_only = true}, // the subnet list reads it back

    {.name = bits_frame, .kind = K::Frame, .container = window_frame, .left = 120, .top = 3120,
     .width = 5415, .height = 2895, .tab_index = 5},
    {.name = names::bits_captions, .index = 0, .kind = K::Label, .container = bits_frame, .left = 120, .top = 240,
     .width = 495, .height = 255, .tab_index = 15, .text = u"主机"},
    row_element(host_bits, 0, 13),
    row_element(host_bits, 1, 12),
    row_element(host_bits, 2, 11),
    row_element(host_bits, 3, 10),
    {.name = names::bits_captions, .index = 1, .kind = K::Label, .container = bits_frame, .left = 120, .top = 600,
     .width = 495, .height = 255, .tab_index = 14, .text = u"掩码"},
    row_element(mask_bits, 0, 9),
    row_element(mask_bits, 1, 8),
    row_element(mask_bits, 2, 7),
    row_element(mask_bits, 3, 6),
    {.name = names::bits_lines, .index = 0, .kind = K::Line, .container = bits_frame, .left = 960, .top = 960,
     .width = 5160, .height = 960},
    {.name = names::result_captions, .index = 0, .kind = K::Label, .container = bits_frame, .left = 120, .top = 1080,
     .width = 735, .height = 255, .tab_index = 33, .text = u"子  网"},
    row_element(network_bits, 0, 29),
    row_element(network_bits, 1, 30),
    row_element(network_bits, 2, 31),
    row_element(network_bits, 3, 32),
    {.name = names::result_captions, .index = 1, .kind = K::Label, .container = bits_frame, .left = 120, .top = 1440,
     .width = 615, .height = 255, .tab_index = 35, .text = u"子  网"},
    {.name = names::network, .kind = K::Label, .container = bits_frame, .left = 1080, .top = 1440,
     .width = 2655, .height = 495, .tab_index = 34, .font = network_font, .accessible_name = u"子网地址"},
    {.name = names::next_subnet, .kind = K::CommandButton, .container = bits_frame, .left = 3840, .top = 1680,
     .width = 1335, .height = 255, .tab_index = 56, .text = u"下一个子网 >", .font = step_font},
    {.name = names::bits_lines, .index = 1, .kind = K::Line, .container = bits_frame, .left = 960, .top = 2040,
     .width = 5160, .height = 2040},
    {.name = names::result_captions, .index = 2, .kind = K::Label, .container = bits_frame, .left = 120, .top = 2160,
     .width = 735, .height = 255, .tab_index = 36, .text = u"广播地址:"},
    row_element(broadcast_bits, 0, 37),
    row_element(broadcast_bits, 1, 38),
    row_element(broadcast_bits, 2, 39),
    row_element(broadcast_bits, 3, 40),
    {.name = names::result_captions, .index = 3, .kind = K::Label, .container = bits_frame, .left = 120, .top = 2520,
     .width = 735, .height = 255, .tab_index = 41, .text = u"广播地址:"},
    {.name = names::broadcast, .kind = K::Label, .container = bits_frame, .left = 1080, .top = 2520,
     .width = 2055, .height = 255, .tab_index = 42, .font = broadcast_font, .accessible_name = u"广播地址"},
};
// clang-format on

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

std::span<const ControlSpec> subnetter_controls() { return controls; }

} // namespace netcalc
