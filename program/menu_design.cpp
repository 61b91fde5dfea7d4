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

// clang-format off
const ControlSpec controls[] = {
    {.name = names::open_subnetter, .kind = K::CommandButton, .left = 960, .top = 360, .width = 3615,
     .height = 495, .tab_index = 0, .text = u"子网掩码计算器"},
    {.name = names::open_decimal, .kind = K::CommandButton, .left = 960, .top = 1560, .width = 3615,
     .height = 495, .tab_index = 2, .text = u"十进制 IP 计算器"},
    {.name = names::open_mask_checker, .kind = K::CommandButton, .left = 960, .top = 960, .width = 3615,
     .height = 495, .tab_index = 1, .text = u"通配符掩码检测器"},
    // The row of later calculators, below the designed three.
    {.name = names::open_vlsm, .kind = K::CommandButton, .left = 240, .top = 2400, .width = 1650,
     .height = 495, .tab_index = 3, .text = u"VLSM 子网规划"},
    {.name = names::open_summarise, .kind = K::CommandButton, .left = 2040, .top = 2400, .width = 1650,
     .height = 495, .tab_index = 4, .text = u"路由汇总"},
    {.name = names::open_acl, .kind = K::CommandButton, .left = 3840, .top = 2400, .width = 1650,
     .height = 495, .tab_index = 5, .text = u"ACL 生成器"},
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
        .client_twips = {5730, 3000},
        .unload_list = {window_names::subnetter, window_names::decimal, window_names::mask_checker,
            window_names::vlsm, window_names::summarise, window_names::acl},
        .centred = true,
        .icon = window_icon(u"IP", QColor(0x2f, 0x6d, 0xb5)),
    };
}

std::span<const ControlSpec> menu_controls() { return controls; }

} // namespace netcalc
