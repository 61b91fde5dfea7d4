#include "calculators/decimal/decimal_design.h"

#include "calculators/decimal/decimal_names.h"
#include "calculators/shared_design.h"
#include "calculators/window_names.h"
#include "core/product.h"
#include "forms/icons.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

using K = ControlKind;
namespace names = decimal_names;
using shared_design::caption_font;

constexpr FontSpec number_font{u"MS Sans Serif", 13.5};
constexpr BoxRow address = shared_design::octet_row(names::octets, 0, 2040, 360, u"IP 地址第 %1 个 8 位组");

const QString explanation = u"我们通常想到如下方式转到 Web 站点:\r\n"
                            u"http://172.16.128.14\r\n"
                            u"同样, 你也可以使用如下的十进制:\r\n"
                            u"http://2886762510\r\n"_s;

// Tab indexes follow the designed focus order: the octet boxes interleave
// with the two buttons.
// clang-format off
const ControlSpec controls[] = {
    {.name = names::captions, .index = 0, .kind = K::Label, .left = 240, .top = 360, .width = 1695,
     .height = 495, .text = u"IP 地址", .font = caption_font},
    row_element(address, 0, 0, u"172"),
    row_element(address, 1, 1, u"16"),
    row_element(address, 2, 3, u"128"),
    row_element(address, 3, 5, u"14"),
    {.name = names::to_decimal, .kind = K::CommandButton, .left = 240, .top = 1080, .width = 1815,
     .height = 495, .tab_index = 2, .text = u"计算十进制"},
    {.name = names::decimal_result, .kind = K::TextBox, .left = 2520, .top = 1080, .width = 2895,
     .height = 495, .tab_index = 7, .font = number_font, .background = colours::active_border,
     .accessible_name = u"十进制结果"},
    {.name = names::upper_line, .kind = K::Line, .left = 120, .top = 1800, .width = 6360, .height = 1800},
    {.name = names::decimal_input, .kind = K::TextBox, .left = 2520, .top = 1920, .width = 2895,
     .height = 495, .tab_index = 6, .text = u"1062654075", .font = number_font,
     .accessible_name = u"十进制地址"},
    {.name = names::captions, .index = 1, .kind = K::Label, .left = 120, .top = 2040, .width = 2055,
     .height = 495, .text = u"十进制地址", .font = caption_font},
    {.name = names::to_dotted, .kind = K::CommandButton, .left = 240, .top = 2640, .width = 1815,
     .height = 495, .tab_index = 4, .text = u"计算 IP 地址"},
    {.name = names::dotted_result, .kind = K::TextBox, .left = 2520, .top = 2640, .width = 2895,
     .height = 495, .tab_index = 8, .font = number_font, .background = colours::active_border,
     .accessible_name = u"IP 地址结果"},
    {.name = names::middle_line, .kind = K::Line, .left = 120, .top = 3240, .width = 6360, .height = 3240},
    {.name = names::explanation, .kind = K::MultiLineTextBox, .left = 240, .top = 3360, .width = 6015,
     .height = 1095, .tab_index = 10, .text = explanation, .background = colours::active_border,
     .borderless = true, .accessible_name = u"说明"},
    {.name = names::lower_line, .kind = K::Line, .left = 120, .top = 4560, .width = 6480, .height = 4560},
    {.name = names::menu, .kind = K::CommandButton, .left = 2400, .top = 4680, .width = 1935,
     .height = 255, .tab_index = 9, .text = u"菜   单"},
    {.name = names::exit, .kind = K::CommandButton, .left = 4440, .top = 4680, .width = 1935,
     .height = 255, .tab_index = 11, .text = u"退   出"},
};
// clang-format on

} // namespace

WindowDesign decimal_design()
{
    return {
        .name = window_names::decimal,
        .caption = u"十进制  IP -  "_s + maker_address,
        .client_twips = {6420, 5025},
        .unload_list = {window_names::menu, window_names::mask_checker},
        .centred = true,
        .icon = window_icon(u"10", QColor(0x2e, 0x8b, 0x57)),
    };
}

std::span<const ControlSpec> decimal_controls() { return controls; }

} // namespace netcalc
