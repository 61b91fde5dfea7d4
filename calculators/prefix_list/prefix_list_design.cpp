#include "calculators/prefix_list/prefix_list_design.h"

#include "calculators/prefix_list/prefix_list_names.h"
#include "calculators/window_names.h"
#include "core/product.h"
#include "forms/icons.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

using K = ControlKind;
namespace names = prefix_list_names;

constexpr Choice<PrefixListJob> job_choices[] = {
    {u"生成列表", PrefixListJob::generate},
    {u"检查路由", PrefixListJob::check},
    {u"缩短列表", PrefixListJob::shorten},
};
static_assert(std::size(job_choices) == names::job_count);
constexpr Choice<device::Dialect> syntax_choices[] = {
    {u"Cisco IOS", {device::Vendor::cisco}},
    {u"华为 VRP", {device::Vendor::huawei}},
    {u"H3C Comware 7", {device::Vendor::h3c, device::ComwareRelease::comware7}},
    {u"H3C Comware 5", {device::Vendor::h3c, device::ComwareRelease::comware5}},
};
constexpr auto syntaxes = choice_captions(syntax_choices);

constexpr ControlSpec job(int index)
{
    return {.name = names::jobs, .index = index, .kind = K::OptionButton, .container = names::job_frame,
        .left = 120 + 1440.0 * index, .top = 300, .width = 1335, .height = 300, .tab_index = 2 + index,
        .text = job_choices[index].caption, .checked = index == 0};
}

// clang-format off
const ControlSpec controls[] = {
    {.name = names::job_frame, .kind = K::Frame, .left = 120, .top = 60, .width = 4455, .height = 720,
     .text = u"任务"},
    job(0),
    job(1),
    job(2),
    {.name = names::routes_caption, .kind = K::Label, .left = 120, .top = 900, .width = 4455, .height = 255,
     .text = u"路由（生成、检查用；每行一条 前缀/长度）："},
    {.name = names::routes, .kind = K::MultiLineTextBox, .left = 120, .top = 1200, .width = 4455, .height = 2340,
     .tab_index = 0, .text = u"10.0.0.0/24\r\n10.0.1.0/24\r\n10.0.2.0/24\r\n10.0.3.0/24",
     .accessible_name = u"路由", .scrolls = true},
    {.name = names::list_caption, .kind = K::Label, .left = 120, .top = 3660, .width = 4455, .height = 255,
     .text = u"前缀列表（检查、缩短用；粘贴设备配置）："},
    {.name = names::list, .kind = K::MultiLineTextBox, .left = 120, .top = 3960, .width = 4455, .height = 1980,
     .tab_index = 1, .accessible_name = u"粘贴的前缀列表", .scrolls = true},
    {.name = names::bad_lines, .kind = K::Label, .left = 120, .top = 6060, .width = 4455, .height = 735,
     .accessible_name = u"有错的行"},
    {.name = names::status, .kind = K::Label, .left = 4800, .top = 120, .width = 5880, .height = 735,
     .accessible_name = u"结果说明"},
    {.name = names::progress, .kind = K::ProgressBar, .left = 4800, .top = 960, .width = 4500, .height = 300,
     .accessible_name = u"计算进度"},
    {.name = names::cancel, .kind = K::CommandButton, .left = 9420, .top = 930, .width = 1260, .height = 375,
     .tab_index = 5, .text = u"取消"},
    {.name = names::result, .kind = K::Table, .left = 4800, .top = 1380, .width = 5880, .height = 2760,
     .tab_index = 6, .accessible_name = u"前缀列表结果"},
    {.name = names::syntax_caption, .kind = K::Label, .left = 4800, .top = 4320, .width = 1095, .height = 255,
     .text = u"设备命令："},
    {.name = names::syntax, .kind = K::ComboBox, .left = 5940, .top = 4260, .width = 2000, .height = 315,
     .tab_index = 7, .accessible_name = u"设备语法", .items = syntaxes},
    {.name = names::name_caption, .kind = K::Label, .left = 8100, .top = 4320, .width = 1095, .height = 255,
     .text = u"列表名字："},
    {.name = names::name, .kind = K::TextBox, .left = 9180, .top = 4260, .width = 1500, .height = 315,
     .tab_index = 8, .accessible_name = u"前缀列表名字"},
    {.name = names::commands, .kind = K::MultiLineTextBox, .left = 4800, .top = 4680, .width = 5880, .height = 2115,
     .tab_index = 9, .accessible_name = u"设备命令", .read_only = true, .scrolls = true},
    {.name = names::copy, .kind = K::CommandButton, .left = 120, .top = 6960, .width = 1500, .height = 375,
     .tab_index = 10, .text = u"复制"},
    {.name = names::send_report, .kind = K::CommandButton, .left = 1740, .top = 6960, .width = 1815, .height = 375,
     .tab_index = 11, .text = u"发送到记事本"},
    {.name = names::menu, .kind = K::CommandButton, .left = 6840, .top = 6960, .width = 1815, .height = 375,
     .tab_index = 12, .text = u"菜   单"},
    {.name = names::exit, .kind = K::CommandButton, .left = 8865, .top = 6960, .width = 1815, .height = 375,
     .tab_index = 13, .text = u"退   出"},
};
// clang-format on

} // namespace

WindowDesign prefix_list_design()
{
    return {
        .name = window_names::prefix_list,
        .caption = u"前缀列表  -- "_s + maker_address,
        .client_twips = {10800, 7455},
        .unload_list = {window_names::menu},
        .centred = true,
        .icon = window_icon(u"PL", QColor(0x1f, 0x6f, 0x8b)),
    };
}

std::span<const ControlSpec> prefix_list_controls() { return controls; }

std::span<const Choice<PrefixListJob>> prefix_list_job_choices() { return job_choices; }

std::span<const Choice<device::Dialect>> prefix_list_syntax_choices() { return syntax_choices; }

} // namespace netcalc
