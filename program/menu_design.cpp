#include "program/menu_design.h"

#include "calculators/window_names.h"
#include "core/product.h"
#include "forms/icons.h"
#include "program/menu_names.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

using K = ControlKind;
namespace names = menu_names;

const QString author_credit = u"By "_s + author_name;

// The calculators added after the designed three take rows of three below
// them, left to right, each row 600 twips below the one before; the
// launcher grows by a row's height for each row begun.
constexpr double later_rows_top = 2400;
constexpr double later_row_pitch = 600;
constexpr int later_per_row = 3;
// The later places through the last one taken (later_button rows below):
// the VLSM planner, route summarisation, the ACL generator, the IPv6
// calculator, the address sets and route-table diff, the prefix lists.
constexpr int later_calculators = 6;

constexpr ControlSpec later_button(int place, QStringView name, QStringView text)
{
    return {.name = name, .kind = K::CommandButton, .left = 240 + 1800.0 * (place % later_per_row),
        .top = later_rows_top + later_row_pitch * (place / later_per_row), .width = 1650, .height = 495,
        .tab_index = 3 + place, .text = text};
}

constexpr double client_height
    = later_rows_top + later_row_pitch * ((later_calculators + later_per_row - 1) / later_per_row);

// clang-format off
const ControlSpec controls[] = {
    {.name = names::open_subnetter, .kind = K::CommandButton, .left = 960, .top = 360, .width = 3615,
     .height = 495, .tab_index = 0, .text = u"子网掩码计算器"},
    {.name = names::open_decimal, .kind = K::CommandButton, .left = 960, .top = 1560, .width = 3615,
     .height = 495, .tab_index = 2, .text = u"十进制 IP 计算器"},
    {.name = names::open_mask_checker, .kind = K::CommandButton, .left = 960, .top = 960, .width = 3615,
     .height = 495, .tab_index = 1, .text = u"通配符掩码检测器"},
    later_button(0, names::open_vlsm, u"VLSM 子网规划"),
    later_button(1, names::open_summarise, u"路由汇总"),
    later_button(2, names::open_acl, u"ACL 生成器"),
    later_button(3, names::open_ipv6, u"IPv6 计算器"),
    later_button(4, names::open_sets, u"集合与路由对比"),
    later_button(5, names::open_prefix_list, u"前缀列表生成器"),
    {.name = names::credit, .kind = K::Label, .left = 4440, .top = 2044, .width = 1215, .height = 251,
     .text = author_credit, .background = colours::white},
    {.name = names::pictures, .index = 1, .kind = K::Picture, .left = 4680, .top = 600, .width = 960,
     .height = 720},
    {.name = names::pictures, .index = 0, .kind = K::Picture, .left = 0, .top = 600, .width = 960,
     .height = 720},
};
// clang-format on

} // namespace

WindowDesign menu_design()
{
    return {
        .name = window_names::menu,
        .caption = u"Marrowby -- "_s + maker_address + u" v1.3"_s,
        .client_twips = {5730, client_height},
        .unload_list = {window_names::subnetter, window_names::decimal, window_names::mask_checker,
            window_names::vlsm, window_names::summarise, window_names::acl, window_names::ipv6,
            window_names::sets, window_names::prefix_list},
        .centred = true,
        .icon = window_icon(u"IP", QColor(0x2f, 0x6d, 0xb5)),
    };
}

std::span<const ControlSpec> menu_controls() { return controls; }

} // namespace netcalc
