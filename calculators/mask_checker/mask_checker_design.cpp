#include "calculators/mask_checker/mask_checker_design.h"

#include "calculators/mask_checker/mask_checker_names.h"
#include "calculators/shared_design.h"
#include "calculators/window_names.h"
#include "core/product.h"
#include "forms/icons.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

using K = ControlKind;
namespace names = mask_checker_names;
using shared_design::caption_font;

constexpr BoxRow address = shared_design::octet_row(names::octets, 0, 2160, 360, u"IP 地址第 %1 个 8 位组");
constexpr BoxRow wildcard
    = shared_design::octet_row(names::octets, 4, 2160, 960, u"通配符掩码第 %1 个 8 位组");

constexpr ControlSpec match_list(int index, QStringView accessible_name)
{
    return {.name = names::match_lists,
        .index = index,
        .kind = K::MultiLineTextBox,
        .left = 2160 + 960.0 * index,
        .top = 1920,
        .width = 855,
        .height = 3333,
        .tab_index = 11 + index,
        .accessible_name = accessible_name};
}

// clang-format off
const ControlSpec controls[] = {
    row_element(address, 0, 0, u"172"),
    row_element(address, 1, 1, u"16"),
    row_element(address, 2, 2, u"128"),
    row_element(address, 3, 3, u"0"),
    {.name = names::captions, .index = 0, .kind = K::Label, .left = 360, .top = 360, .width = 1695,
     .height = 495, .tab_index = 4, .text = u"IP 地址", .font = caption_font},
    {.name = names::captions, .index = 1, .kind = K::Label, .left = 120, .top = 960, .width = 1935,
     .height = 495, .tab_index = 5, .text = u"通配符掩码", .font = caption_font},
    row_element(wildcard, 4, 6, u"0"),
    row_element(wildcard, 5, 7, u"0"),
    row_element(wildcard, 6, 8, u"31"),
    row_element(wildcard, 7, 9, u"255"),
    {.name = names::compute, .kind = K::CommandButton, .left = 120, .top = 2640, .width = 1815,
     .height = 375, .tab_index = 10, .text = u"计     算"},
    match_list(0, u"第一个 8 位组匹配"),
    match_list(1, u"第二个 8 位组匹配"),
    match_list(2, u"第三个 8 位组匹配"),
    match_list(3, u"第四个 8 位组匹配"),
    {.name = names::match_caption, .kind = K::Label, .left = 2280, .top = 1560, .width = 3015,
     .height = 255, .tab_index = 15, .text = u"匹配这些地址:"},
    {.name = names::send_report, .kind = K::CommandButton, .left = 120, .top = 3480, .width = 1815,
     .height = 375, .tab_index = 16, .text = u"发送到记事本"},
    {.name = names::menu, .kind = K::CommandButton, .left = 0, .top = 5400, .width = 1935,
     .height = 255, .tab_index = 17, .text = u"菜   单"},
    {.name = names::exit, .kind = K::CommandButton, .left = 4800, .top = 5400, .width = 1935,
     .height = 255, .tab_index = 18, .text = u"退   出"},
    {.name = names::line, .kind = K::Line, .left = 120, .top = 5280, .width = 6480, .height = 5280},
};
// clang-format on

} // namespace

WindowDesign mask_checker_design()
{
    return {
        .name = window_names::mask_checker,
        .caption = u"通配符掩码检测器  -- "_s + maker_address,
        .client_twips = {6780, 5655},
        .unload_list = {window_names::decimal, window_names::menu},
        .centred = true,
        .icon = window_icon(u"*", QColor(0xc8, 0x6b, 0x1e)),
    };
}

std::span<const ControlSpec> mask_checker_controls() { return controls; }

} // namespace netcalc
