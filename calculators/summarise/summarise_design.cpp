#include "calculators/summarise/summarise_design.h"

#include "calculators/summarise/summarise_names.h"
#include "calculators/window_names.h"
#include "core/product.h"
#include "forms/icons.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

using K = ControlKind;
namespace names = summarise_names;

constexpr Choice<summarise::SummaryMode> mode_choices[] = {
    {u"精确汇总", summarise::SummaryMode::exact},
    {u"单条汇总", summarise::SummaryMode::single},
    {u"最多", summarise::SummaryMode::at_most}, // followed by the box for N and "条"
};
static_assert(std::size(mode_choices) == names::mode_count);
constexpr Choice<device::Dialect> vendor_choices[] = {
    {u"Cisco IOS", {device::Vendor::cisco}},
    {u"华为 VRP", {device::Vendor::huawei}},
    {u"H3C Comware 7", {device::Vendor::h3c, device::ComwareRelease::comware7}},
    {u"H3C Comware 5", {device::Vendor::h3c, device::ComwareRelease::comware5}},
};
constexpr auto vendors = choice_captions(vendor_choices);

constexpr ControlSpec mode(int index, double left, double width)
{
    return {.name = names::modes, .index = index, .kind = K::OptionButton, .container = names::mode_frame,
        .left = left, .top = 330, .width = width, .height = 300, .tab_index = 4 + index,
        .text = mode_choices[index].caption, .checked = index == 0};
}

// clang-format off
const ControlSpec controls[] = {
    {.name = names::input_caption, .kind = K::Label, .left = 120, .top = 120, .width = 4200, .height = 255,
     .text = u"地址（每行一项或多项，# 之后为注释）："},
    {.name = names::input, .kind = K::MultiLineTextBox, .left = 120, .top = 420, .width = 4200,
     .height = 4200, .tab_index = 0, .accessible_name = u"要汇总的地址", .scrolls = true},
    {.name = names::bad_caption, .kind = K::Label, .left = 120, .top = 4740, .width = 4200, .height = 255,
     .text = u"有错的行（未使用）："},
    {.name = names::bad_lines, .kind = K::MultiLineTextBox, .left = 120, .top = 5040, .width = 4200,
     .height = 1200, .tab_index = 1, .accessible_name = u"有错的行", .read_only = true, .scrolls = true},
    {.name = names::progress, .kind = K::ProgressBar, .left = 120, .top = 6420, .width = 2700, .height = 300,
     .accessible_name = u"计算进度"},
    {.name = names::cancel, .kind = K::CommandButton, .left = 3000, .top = 6390, .width = 1320,
     .height = 360, .tab_index = 2, .text = u"取消"},
    {.name = names::send_report, .kind = K::CommandButton, .left = 120, .top = 6900, .width = 1815,
     .height = 375, .tab_index = 3, .text = u"发送到记事本"},
    {.name = names::mode_frame, .kind = K::Frame, .left = 4560, .top = 60, .width = 7320, .height = 780,
     .text = u"汇总方式"},
    mode(0, 120, 1500),
    mode(1, 1680, 1500),
    mode(2, 3240, 900),
    {.name = names::budget, .kind = K::TextBox, .container = names::mode_frame, .left = 4140, .top = 300,
     .width = 900, .height = 345, .tab_index = 7, .text = u"8", .accessible_name = u"最多条数"},
    {.name = names::budget_unit, .kind = K::Label, .container = names::mode_frame, .left = 5160, .top = 345,
     .width = 600, .height = 255, .text = u"条"},
    {.name = names::result, .kind = K::Table, .left = 4560, .top = 960, .width = 7320, .height = 3300,
     .tab_index = 8, .accessible_name = u"汇总结果"},
    // Three lines: a list of both families has a line for each, and a note.
    {.name = names::totals, .kind = K::Label, .left = 4560, .top = 4320, .width = 7320, .height = 735,
     .accessible_name = u"汇总合计"},
    {.name = names::commands_caption, .kind = K::Label, .left = 4560, .top = 5100, .width = 1140,
     .height = 255, .text = u"设备命令："},
    {.name = names::vendor, .kind = K::ComboBox, .left = 5760, .top = 5040, .width = 2400, .height = 330,
     .tab_index = 9, .accessible_name = u"设备厂商", .items = vendors},
    {.name = names::family, .kind = K::ComboBox, .left = 8280, .top = 5040, .width = 2520, .height = 330,
     .tab_index = 10, .accessible_name = u"命令种类"},
    {.name = names::copy, .kind = K::CommandButton, .left = 10920, .top = 5040, .width = 960, .height = 330,
     .tab_index = 11, .text = u"复制"},
    {.name = names::field_captions, .index = 0, .kind = K::Label, .left = 4560, .top = 5490, .width = 540,
     .height = 255, .text = u"名称"},
    {.name = names::name_field, .kind = K::TextBox, .left = 5100, .top = 5460, .width = 1000, .height = 300,
     .tab_index = 12, .text = u"SUMMARY", .accessible_name = u"前缀列表名称"},
    {.name = names::field_captions, .index = 1, .kind = K::Label, .left = 6180, .top = 5490, .width = 540,
     .height = 255, .text = u"编号"},
    {.name = names::number_field, .kind = K::TextBox, .left = 6720, .top = 5460, .width = 600, .height = 300,
     .tab_index = 13, .accessible_name = u"进程号或自治系统号"},
    {.name = names::field_captions, .index = 2, .kind = K::Label, .left = 7380, .top = 5490, .width = 540,
     .height = 255, .text = u"区域"},
    {.name = names::area_field, .kind = K::TextBox, .left = 7920, .top = 5460, .width = 600, .height = 300,
     .tab_index = 14, .text = u"0", .accessible_name = u"OSPF 区域"},
    {.name = names::field_captions, .index = 3, .kind = K::Label, .left = 8580, .top = 5490, .width = 540,
     .height = 255, .text = u"接口"},
    {.name = names::interface_field, .kind = K::TextBox, .left = 9120, .top = 5460, .width = 2760,
     .height = 300, .tab_index = 15, .text = u"GigabitEthernet0/0", .accessible_name = u"EIGRP 汇总接口"},
    {.name = names::commands, .kind = K::MultiLineTextBox, .left = 4560, .top = 5880, .width = 7320,
     .height = 1395, .tab_index = 16, .accessible_name = u"设备命令", .read_only = true, .scrolls = true},
    {.name = names::menu, .kind = K::CommandButton, .left = 8040, .top = 7560, .width = 1815, .height = 375,
     .tab_index = 17, .text = u"菜   单"},
    {.name = names::exit, .kind = K::CommandButton, .left = 10065, .top = 7560, .width = 1815,
     .height = 375, .tab_index = 18, .text = u"退   出"},
    {.name = names::line, .kind = K::Line, .left = 120, .top = 7440, .width = 11880, .height = 7440},
};
// clang-format on

} // namespace

WindowDesign summarise_design()
{
    return {
        .name = window_names::summarise,
        .caption = u"路由汇总  -- "_s + maker_address,
        .client_twips = {12000, 8055},
        .unload_list = {window_names::menu},
        .centred = true,
        .icon = window_icon(u"Σ", QColor(0x2e, 0x7d, 0x4f)),
    };
}

std::span<const ControlSpec> summarise_controls() { return controls; }

std::span<const Choice<summarise::SummaryMode>> summarise_mode_choices() { return mode_choices; }

std::span<const Choice<device::Dialect>> summarise_vendor_choices() { return vendor_choices; }

} // namespace netcalc
