#include "calculators/ipv6/ipv6_design.h"

#include "calculators/ipv6/ipv6_names.h"
#include "calculators/window_names.h"
#include "core/product.h"
#include "forms/icons.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

using K = ControlKind;
namespace names = ipv6_names;

constexpr FontSpec input_font{u"Courier New", 9.75};
constexpr FontSpec address_font{u"MS Sans Serif", 8.25, true};

// The rows of captions and results, 330 twips apart in the address frame
// and 300 in the others.
constexpr double label_height = 255;

constexpr ControlSpec caption(int index, QStringView frame, double left, double top, double width, QStringView text)
{
    return {.name = names::captions, .index = index, .kind = K::Label, .container = frame, .left = left,
        .top = top, .width = width, .height = label_height, .text = text};
}

constexpr ControlSpec result(QStringView name, QStringView frame, double left, double top, double width,
    QStringView accessible_name, FontSpec font = {})
{
    return {.name = name, .kind = K::Label, .container = frame, .left = left, .top = top, .width = width,
        .height = label_height, .font = font, .accessible_name = accessible_name};
}

// The address frame: captions at 120, results at 1440, 6120 wide.
constexpr double address_value_left = 1440;
constexpr double address_value_width = 6120;
constexpr ControlSpec address_caption(int index, double top, QStringView text)
{
    return caption(index, names::address_frame, 120, top, 1260, text);
}
constexpr ControlSpec address_result(QStringView name, double top, QStringView accessible_name, FontSpec font = {})
{
    return result(name, names::address_frame, address_value_left, top, address_value_width, accessible_name, font);
}

// The MAC frame: captions at 120, results at 1560, 3480 wide.
constexpr ControlSpec mac_caption(int index, double top, QStringView text)
{
    return caption(index, names::mac_frame, 120, top, 1380, text);
}
constexpr ControlSpec mac_result(QStringView name, double top, QStringView accessible_name)
{
    return result(name, names::mac_frame, 1560, top, 3480, accessible_name);
}

// clang-format off
const ControlSpec controls[] = {
    {.name = names::address_frame, .kind = K::Frame, .left = 120, .top = 60, .width = 7680, .height = 7860,
     .text = u"IPv6 地址"},
    {.name = names::address_caption, .kind = K::Label, .container = names::address_frame, .left = 120, .top = 300,
     .width = 1260, .height = label_height, .text = u"地址："},
    {.name = names::address, .kind = K::TextBox, .container = names::address_frame, .left = address_value_left,
     .top = 240, .width = address_value_width, .height = 345, .tab_index = 0, .text = u"2001:db8::8a2e:370:7334/64",
     .font = input_font, .accessible_name = u"IPv6 地址"},
    {.name = names::length_caption, .kind = K::Label, .container = names::address_frame, .left = 120, .top = 690,
     .width = 1260, .height = label_height, .text = u"前缀长度："},
    {.name = names::length, .kind = K::HorizontalScrollBar, .container = names::address_frame,
     .left = address_value_left, .top = 660, .width = 3600, .height = 300, .tab_index = 1,
     .accessible_name = u"前缀长度"},
    {.name = names::length_shown, .kind = K::Label, .container = names::address_frame, .left = 5160, .top = 690,
     .width = 900, .height = label_height, .font = address_font, .accessible_name = u"前缀长度值"},
    {.name = names::reason, .kind = K::Label, .container = names::address_frame, .left = 120, .top = 1050,
     .width = 7440, .height = label_height, .accessible_name = u"地址错误原因"},
    address_caption(0, 1350, u"压缩形式"),
    address_result(names::compressed, 1350, u"压缩形式", address_font),
    address_caption(1, 1680, u"完整形式"),
    address_result(names::expanded, 1680, u"完整形式"),
    address_caption(2, 2010, u"二进制"),
    {.name = names::bits, .index = 0, .kind = K::Label, .container = names::address_frame,
     .left = address_value_left, .top = 2010, .width = address_value_width, .height = 240,
     .accessible_name = u"二进制 第 %1 行", .ordinal = 1},
    {.name = names::bits, .index = 1, .kind = K::Label, .container = names::address_frame,
     .left = address_value_left, .top = 2250, .width = address_value_width, .height = 240,
     .accessible_name = u"二进制 第 %1 行", .ordinal = 2},
    address_caption(3, 2550, u"十进制"),
    address_result(names::decimal, 2550, u"十进制"),
    address_caption(4, 2880, u"网络地址"),
    address_result(names::network, 2880, u"网络地址", address_font),
    address_caption(5, 3210, u"最后地址"),
    address_result(names::last_address, 3210, u"最后地址"),
    address_caption(6, 3540, u"地址数"),
    address_result(names::address_count, 3540, u"地址数"),
    address_caption(7, 3870, u"/64 子网数"),
    address_result(names::count_64, 3870, u"/64 子网数"),
    address_caption(8, 4200, u"PTR 名称"),
    address_result(names::ptr, 4200, u"PTR 名称"),
    address_caption(9, 4530, u"反向区域"),
    {.name = names::zones, .kind = K::MultiLineTextBox, .container = names::address_frame,
     .left = address_value_left, .top = 4500, .width = address_value_width, .height = 1200, .tab_index = 2,
     .accessible_name = u"反向区域", .read_only = true, .scrolls = true},
    address_result(names::zone_note, 5790, u"反向区域说明"),
    address_caption(10, 6120, u"类型"),
    address_result(names::type, 6120, u"地址类型", address_font),
    address_caption(11, 6450, u"地址块"),
    address_result(names::type_block, 6450, u"类型地址块"),
    address_caption(12, 6780, u"RFC"),
    address_result(names::type_rfc, 6780, u"类型 RFC"),
    address_caption(13, 7110, u"全球可达"),
    address_result(names::reachable, 7110, u"全球可达"),
    address_caption(14, 7440, u"内嵌 IPv4"),
    address_result(names::embedded, 7440, u"内嵌 IPv4"),

    {.name = names::mac_frame, .kind = K::Frame, .left = 7920, .top = 60, .width = 5160, .height = 3780,
     .text = u"接口标识（修改的 EUI-64）"},
    mac_caption(15, 300, u"MAC 地址："),
    {.name = names::mac, .kind = K::TextBox, .container = names::mac_frame, .left = 1560, .top = 240,
     .width = 3480, .height = 345, .tab_index = 3, .text = u"00-1A-2B-3C-4D-5E", .font = input_font,
     .accessible_name = u"MAC 地址"},
    {.name = names::mac_reason, .kind = K::Label, .container = names::mac_frame, .left = 120, .top = 660,
     .width = 4920, .height = 615, .accessible_name = u"MAC 地址错误原因"},
    mac_caption(16, 1320, u"1. 分成两半"),
    mac_result(names::halves, 1320, u"分成两半"),
    mac_caption(17, 1620, u"2. 插入 ff:fe"),
    mac_result(names::inserted, 1620, u"插入 ff:fe"),
    mac_caption(18, 1920, u"3. U/L 位取反"),
    mac_result(names::inverted, 1920, u"U/L 位取反"),
    mac_caption(19, 2220, u"接口标识"),
    mac_result(names::interface_id, 2220, u"接口标识"),
    mac_caption(20, 2520, u"链路本地地址"),
    mac_result(names::link_local, 2520, u"链路本地地址"),
    mac_caption(21, 2820, u"本 /64 中地址"),
    mac_result(names::mac_address, 2820, u"本 /64 中的地址"),
    mac_caption(22, 3120, u"请求节点组播"),
    mac_result(names::solicited_node, 3120, u"请求节点组播地址"),
    mac_caption(23, 3420, u"组播 MAC"),
    mac_result(names::multicast_mac, 3420, u"组播 MAC 地址"),

    {.name = names::split_frame, .kind = K::Frame, .left = 7920, .top = 3900, .width = 5160, .height = 3600,
     .text = u"子网划分"},
    caption(24, names::split_frame, 120, 300, 900, u"新长度"),
    {.name = names::new_length, .kind = K::HorizontalScrollBar, .container = names::split_frame, .left = 1080,
     .top = 270, .width = 3000, .height = 300, .tab_index = 4, .accessible_name = u"子网前缀长度"},
    result(names::new_length_shown, names::split_frame, 4200, 300, 840, u"子网前缀长度值", address_font),
    caption(25, names::split_frame, 120, 660, 900, u"子网数"),
    result(names::subnet_total, names::split_frame, 1080, 660, 3960, u"子网数"),
    caption(26, names::split_frame, 120, 1020, 900, u"编号 K"),
    {.name = names::subnet_number, .kind = K::TextBox, .container = names::split_frame, .left = 1080,
     .top = 960, .width = 3960, .height = 345, .tab_index = 5, .text = u"0",
     .accessible_name = u"子网编号"},
    {.name = names::split_reason, .kind = K::Label, .container = names::split_frame, .left = 120, .top = 1380,
     .width = 4920, .height = label_height, .accessible_name = u"子网划分错误原因"},
    {.name = names::subnet_page, .kind = K::MultiLineTextBox, .container = names::split_frame, .left = 120,
     .top = 1680, .width = 4920, .height = 1320, .tab_index = 6, .accessible_name = u"子网列表",
     .read_only = true, .scrolls = true},
    {.name = names::previous_page, .kind = K::CommandButton, .container = names::split_frame, .left = 120,
     .top = 3090, .width = 1260, .height = 375, .tab_index = 7, .text = u"< 上 20 个"},
    {.name = names::next_page, .kind = K::CommandButton, .container = names::split_frame, .left = 1440,
     .top = 3090, .width = 1260, .height = 375, .tab_index = 8, .text = u"下 20 个 >"},
    {.name = names::list_subnets, .kind = K::CommandButton, .container = names::split_frame, .left = 2760,
     .top = 3090, .width = 2280, .height = 375, .tab_index = 9, .text = u"显示下 20 个子网"},

    {.name = names::ula_frame, .kind = K::Frame, .left = 7920, .top = 7560, .width = 5160, .height = 780,
     .text = u"唯一本地地址（RFC 4193）"},
    result(names::ula, names::ula_frame, 120, 360, 3240, u"唯一本地前缀", address_font),
    {.name = names::another_ula, .kind = K::CommandButton, .container = names::ula_frame, .left = 3420,
     .top = 270, .width = 1620, .height = 375, .tab_index = 10, .text = u"再生成一个"},

    {.name = names::menu, .kind = K::CommandButton, .left = 9240, .top = 8460, .width = 1815, .height = 375,
     .tab_index = 11, .text = u"菜   单"},
    {.name = names::exit, .kind = K::CommandButton, .left = 11265, .top = 8460, .width = 1815, .height = 375,
     .tab_index = 12, .text = u"退   出"},
};
// clang-format on

} // namespace

WindowDesign ipv6_design()
{
    return {
        .name = window_names::ipv6,
        .caption = u"IPv6 计算器  -- "_s + maker_address,
        .client_twips = {13200, 8955},
        .unload_list = {window_names::menu},
        .centred = true,
        .icon = window_icon(u"v6", QColor(0x6a, 0x3d, 0x9a)),
    };
}

std::span<const ControlSpec> ipv6_controls() { return controls; }

} // namespace netcalc
