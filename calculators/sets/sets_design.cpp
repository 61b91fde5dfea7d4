/*
 * Describes the window for address sets and route table comparison as constant data: its controls
 * with their places, tab order and starting texts, and the choices behind its option buttons and
 * combo box. Each choice table pairs a caption with an enum value. The same tables supply the
 * captions on the controls and are handed out by the accessors at the end, so a choice's position
 * links what the user picks to its value. Reordering a table therefore moves caption and value
 * together.
 */
#include "calculators/sets/sets_design.h"

#include "calculators/sets/sets_names.h"
#include "calculators/window_names.h"
#include "core/product.h"
#include "forms/icons.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

using K = ControlKind;
namespace names = sets_names;

// The position here is the option button's index, which job() uses to look up the caption.
constexpr Choice<SetsJob> job_choices[] = {
    {u"集合运算", SetsJob::sets},
    {u"路由表对比", SetsJob::route_diff},
};
// Stops the build when the table and the count in the names header differ. It does not check the
// control list, where an added job also needs its own job(...) entry.
static_assert(std::size(job_choices) == names::job_count);
constexpr Choice<sets::Operation> operation_choices[] = {
    {u"A ∪ B（并集）", sets::Operation::united},
    {u"A ∩ B（交集）", sets::Operation::intersected},
    {u"A − B（差集）", sets::Operation::a_minus_b},
    {u"B − A（差集）", sets::Operation::b_minus_a},
    {u"A △ B（对称差）", sets::Operation::symmetric_difference},
    {u"A 以外的全部地址", sets::Operation::complement},
};
// The same tie for the operations; an added one also needs an operation(...) entry in the control
// list, and a seventh would start a third row that the frame has no height for.
static_assert(std::size(operation_choices) == names::operation_count);
constexpr Choice<sets::Format> format_choices[] = {
    {u"一行一个", sets::Format::lines},
    {u"逗号分隔", sets::Format::comma},
    {u"WireGuard AllowedIPs", sets::Format::wireguard},
    {u"Cisco object-group", sets::Format::cisco},
    {u"华为 address-set", sets::Format::huawei},
    {u"H3C object-group", sets::Format::h3c},
    {u"Cisco ASA", sets::Format::cisco_asa},
};
// Derived from the choice table instead of typed again, so a format added there also reaches the
// combo box.
constexpr auto formats = choice_captions(format_choices);

// Places are relative to the frame that contains the button. The first button spans 120 to 1920
// and the second 2040 to 4140, inside the frame's width of 5040. The index doubles as the tab
// index, giving 0 and 1, and button 0 starts out checked.
constexpr ControlSpec job(int index, double left, double width)
{
    return {.name = names::jobs, .index = index, .kind = K::OptionButton, .container = names::job_frame,
        .left = left, .top = 270, .width = width, .height = 300, .tab_index = index,
        .text = job_choices[index].caption, .checked = index == 0};
}

// Two rows of three; A − B is chosen.
constexpr ControlSpec operation(int index)
{
    // The remainder gives the column and the integer division the row: index 4 is column 1, row 1,
    // so left is 2640 and top is 630. The last column ends at 7560 in a frame 7680 wide, and the
    // second row ends at 930 of 1020. Tab indexes run from 5 to 10, between the bad-line box at 4
    // and the result table at 11, so another operation would collide with the table's. The checked
    // button is found by value, so reordering the choices keeps the same default.
    return {.name = names::operations, .index = index, .kind = K::OptionButton, .container = names::operation_frame,
        .left = 120 + 2520.0 * (index % 3), .top = 270 + 360.0 * (index / 3), .width = 2400, .height = 300,
        .tab_index = 5 + index, .text = operation_choices[index].caption,
        .checked = operation_choices[index].value == sets::Operation::a_minus_b};
}

// clang-format off
const ControlSpec controls[] = {
    {.name = names::job_frame, .kind = K::Frame, .left = 120, .top = 60, .width = 5040, .height = 660,
     .text = u"计算"},
    job(0, 120, 1800),
    job(1, 2040, 2100),
    {.name = names::first_caption, .kind = K::Label, .left = 120, .top = 840, .width = 5040, .height = 255,
     .text = u"列表 A（每行一项或多项，# 之后为注释）："},
    {.name = names::first, .kind = K::MultiLineTextBox, .left = 120, .top = 1140, .width = 5040, .height = 2460,
     .tab_index = 2, .text = u"0.0.0.0/0\r\n::/0", .accessible_name = u"列表 A", .scrolls = true},
    {.name = names::second_caption, .kind = K::Label, .left = 120, .top = 3720, .width = 5040, .height = 255,
     .text = u"列表 B："},
    {.name = names::second, .kind = K::MultiLineTextBox, .left = 120, .top = 4020, .width = 5040, .height = 2460,
     .tab_index = 3, .text = u"10.0.0.0/8\r\n172.16.0.0/12\r\n192.168.0.0/16\r\nfc00::/7", .accessible_name = u"列表 B",
     .scrolls = true},
    {.name = names::bad_caption, .kind = K::Label, .left = 120, .top = 6600, .width = 5040, .height = 255,
     .text = u"有错的行（未使用）："},
    {.name = names::bad_lines, .kind = K::MultiLineTextBox, .left = 120, .top = 6900, .width = 5040, .height = 1020,
     .tab_index = 4, .accessible_name = u"有错的行", .read_only = true, .scrolls = true},
    {.name = names::operation_frame, .kind = K::Frame, .left = 5400, .top = 60, .width = 7680, .height = 1020,
     .text = u"运算"},
    operation(0),
    operation(1),
    operation(2),
    operation(3),
    operation(4),
    operation(5),
    {.name = names::totals, .kind = K::Label, .left = 5400, .top = 1200, .width = 7680, .height = 495,
     .accessible_name = u"结果合计"},
    {.name = names::result_caption, .kind = K::Label, .left = 5400, .top = 1740, .width = 7680, .height = 255,
     .text = u"结果的地址范围："},
    {.name = names::result, .kind = K::Table, .left = 5400, .top = 2040, .width = 7680, .height = 2160,
     .tab_index = 11, .accessible_name = u"结果"},
    {.name = names::detail_caption, .kind = K::Label, .left = 5400, .top = 4320, .width = 7680, .height = 255,
     .text = u"A 与 B 有共同地址的行："},
    {.name = names::detail, .kind = K::Table, .left = 5400, .top = 4620, .width = 7680, .height = 1500,
     .tab_index = 12, .accessible_name = u"明细"},
    {.name = names::format_caption, .kind = K::Label, .left = 5400, .top = 6300, .width = 600, .height = 255,
     .text = u"写法："},
    {.name = names::format, .kind = K::ComboBox, .left = 6000, .top = 6240, .width = 2880, .height = 330,
     .tab_index = 13, .accessible_name = u"结果的写法", .items = formats},
    {.name = names::name_caption, .kind = K::Label, .left = 9000, .top = 6300, .width = 600, .height = 255,
     .text = u"名称："},
    {.name = names::name, .kind = K::TextBox, .left = 9600, .top = 6255, .width = 2100, .height = 300,
     .tab_index = 14, .text = u"RESULT", .accessible_name = u"地址组名称"},
    {.name = names::copy, .kind = K::CommandButton, .left = 11880, .top = 6240, .width = 1200, .height = 330,
     .tab_index = 15, .text = u"复制"},
    {.name = names::output, .kind = K::MultiLineTextBox, .left = 5400, .top = 6660, .width = 7680, .height = 1260,
     .tab_index = 16, .accessible_name = u"写出的结果", .read_only = true, .scrolls = true},
    {.name = names::line, .kind = K::Line, .left = 120, .top = 8040, .width = 13080, .height = 8040},
    {.name = names::progress, .kind = K::ProgressBar, .left = 120, .top = 8190, .width = 3000, .height = 300,
     .accessible_name = u"计算进度"},
    {.name = names::cancel, .kind = K::CommandButton, .left = 3240, .top = 8160, .width = 1320, .height = 360,
     .tab_index = 17, .text = u"取消"},
    {.name = names::send_report, .kind = K::CommandButton, .left = 5400, .top = 8160, .width = 1815, .height = 375,
     .tab_index = 18, .text = u"发送到记事本"},
    {.name = names::menu, .kind = K::CommandButton, .left = 9240, .top = 8160, .width = 1815, .height = 375,
     .tab_index = 19, .text = u"菜   单"},
    {.name = names::exit, .kind = K::CommandButton, .left = 11265, .top = 8160, .width = 1815, .height = 375,
     .tab_index = 20, .text = u"退   出"},
};
// clang-format on

} // namespace

WindowDesign sets_design()
{
    // The client size leaves a margin of 120 beyond the outermost controls: the right edge is 5400
    // + 7680 = 13080, and the bottom buttons end at 8160 + 375 = 8535. Moving or enlarging those
    // controls means changing this size too.
    return {
        .name = window_names::sets,
        .caption = u"地址集合与路由表对比  -- "_s + maker_address,
        .client_twips = {13200, 8655},
        .unload_list = {window_names::menu},
        .centred = true,
        .icon = window_icon(u"∪", QColor(0x9a, 0x5b, 0x13)),
    };
}

// The span refers to an array with static storage, so it stays valid while the program runs and
// the caller owns nothing; the accessors below work the same way.
std::span<const ControlSpec> sets_controls() { return controls; }

std::span<const Choice<SetsJob>> sets_job_choices() { return job_choices; }

// Element i belongs to the operation button with index i, because operation() takes its caption
// from this same table.
std::span<const Choice<sets::Operation>> sets_operation_choices() { return operation_choices; }

std::span<const Choice<sets::Format>> sets_format_choices() { return format_choices; }

} // namespace netcalc
