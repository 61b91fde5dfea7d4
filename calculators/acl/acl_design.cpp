#include "calculators/acl/acl_design.h"

#include "calculators/acl/acl_names.h"
#include "calculators/window_names.h"
#include "core/acl/acl_report.h"
#include "core/product.h"
#include "forms/icons.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

using K = ControlKind;
namespace names = acl_names;

using acl::Vendor;

constexpr acl::Mode modes[] = {
    acl::Mode::contiguous, acl::Mode::contiguous_deny, acl::Mode::fewest, acl::Mode::deny_first, acl::Mode::single};
static_assert(std::size(modes) == names::mode_count);
// The options are captioned as the status line and the command line name the modes.
const std::array<QString, names::mode_count> mode_captions = [] {
    std::array<QString, names::mode_count> captions;
    for (std::size_t i = 0; i < captions.size(); ++i)
        captions[i] = acl::mode_caption(modes[i]);
    return captions;
}();

constexpr Choice<acl::Syntax> syntax_choices[] = {
    {u"Cisco 编号 ACL", {Vendor::cisco, false}},
    {u"Cisco 命名 ACL", {Vendor::cisco, true}},
    {u"华为 VRP", {Vendor::huawei, false}},
    {u"H3C Comware 7", {Vendor::h3c, false, device::ComwareRelease::comware7}},
    {u"H3C Comware 5", {Vendor::h3c, false, device::ComwareRelease::comware5}},
};
constexpr Choice<acl::Placement> placement_choices[] = {
    {u"标准 ACL", acl::Placement::standard},
    {u"扩展 ACL 的源地址", acl::Placement::extended_source},
    {u"扩展 ACL 的目的地址", acl::Placement::extended_destination},
};
constexpr auto syntaxes = choice_captions(syntax_choices);
constexpr auto placements = choice_captions(placement_choices);

ControlSpec mode(int index)
{
    return {.name = names::modes, .index = index, .kind = K::OptionButton, .left = 4800, .top = 420 + 315.0 * index,
        .width = 2055, .height = 300, .tab_index = 2 + index, .text = mode_captions[std::size_t(index)],
        .checked = modes[index] == acl::Mode::fewest};
}

// clang-format off
const ControlSpec controls[] = {
    {.name = names::input_caption, .kind = K::Label, .left = 120, .top = 120, .width = 4455, .height = 255,
     .text = u"地址或 ACL 行（每行一项，IPv4 或 IPv6）："},
    {.name = names::input, .kind = K::MultiLineTextBox, .left = 120, .top = 420, .width = 4455, .height = 2415,
     .tab_index = 0, .text = u"10.0.0.1-10.0.0.254", .accessible_name = u"地址或 ACL 行", .scrolls = true},
    {.name = names::bad_lines, .kind = K::Label, .left = 120, .top = 2900, .width = 4455, .height = 735,
     .accessible_name = u"有错的行"},
    {.name = names::mode_caption, .kind = K::Label, .left = 4800, .top = 120, .width = 2055, .height = 255,
     .text = u"方式："},
    mode(0),
    mode(1),
    mode(2),
    mode(3),
    mode(4),
    {.name = names::status, .kind = K::Label, .left = 7000, .top = 420, .width = 2460, .height = 1620,
     .accessible_name = u"结果说明"},
    {.name = names::progress, .kind = K::ProgressBar, .left = 4800, .top = 2100, .width = 3300, .height = 300,
     .accessible_name = u"计算进度"},
    {.name = names::cancel, .kind = K::CommandButton, .left = 8205, .top = 2070, .width = 1260, .height = 375,
     .tab_index = 7, .text = u"取消"},
    {.name = names::lines, .kind = K::Table, .left = 4800, .top = 2520, .width = 4665, .height = 1650,
     .tab_index = 8, .accessible_name = u"ACL 行"},
    {.name = names::open_in_checker, .kind = K::CommandButton, .left = 4800, .top = 4260, .width = 2200,
     .height = 375, .tab_index = 9, .text = u"在检测器中查看"},
    {.name = names::syntax_caption, .kind = K::Label, .left = 120, .top = 3780, .width = 1215, .height = 255,
     .text = u"设备命令："},
    {.name = names::syntax, .kind = K::ComboBox, .left = 1350, .top = 3720, .width = 1800, .height = 315,
     .tab_index = 10, .accessible_name = u"设备语法", .items = syntaxes},
    {.name = names::placement, .kind = K::ComboBox, .left = 3240, .top = 3720, .width = 1335, .height = 315,
     .tab_index = 11, .accessible_name = u"ACL 种类", .items = placements},
    {.name = names::label_caption, .kind = K::Label, .left = 120, .top = 4320, .width = 1215, .height = 255,
     .text = u"编号或名字："},
    {.name = names::label, .kind = K::TextBox, .left = 1350, .top = 4260, .width = 1800, .height = 315,
     .tab_index = 12, .accessible_name = u"ACL 编号或名字"},
    {.name = names::commands, .kind = K::MultiLineTextBox, .left = 120, .top = 4740, .width = 9345, .height = 1560,
     .tab_index = 13, .accessible_name = u"设备命令", .read_only = true, .scrolls = true},
    {.name = names::copy, .kind = K::CommandButton, .left = 120, .top = 6420, .width = 1500, .height = 375,
     .tab_index = 14, .text = u"复制"},
    {.name = names::send_report, .kind = K::CommandButton, .left = 1740, .top = 6420, .width = 1815, .height = 375,
     .tab_index = 15, .text = u"发送到记事本"},
    {.name = names::menu, .kind = K::CommandButton, .left = 5640, .top = 6420, .width = 1815, .height = 375,
     .tab_index = 16, .text = u"菜   单"},
    {.name = names::exit, .kind = K::CommandButton, .left = 7650, .top = 6420, .width = 1815, .height = 375,
     .tab_index = 17, .text = u"退   出"},
};
// clang-format on

} // namespace

WindowDesign acl_design()
{
    return {
        .name = window_names::acl,
        .caption = u"ACL 生成器  -- "_s + maker_address,
        .client_twips = {9600, 6960},
        .unload_list = {window_names::menu},
        .centred = true,
        .icon = window_icon(u"A", QColor(0x2e, 0x7d, 0x32)),
    };
}

std::span<const ControlSpec> acl_controls() { return controls; }

std::span<const acl::Mode> acl_modes() { return modes; }

std::span<const Choice<acl::Syntax>> acl_syntax_choices() { return syntax_choices; }

std::span<const Choice<acl::Placement>> acl_placement_choices() { return placement_choices; }

} // namespace netcalc
