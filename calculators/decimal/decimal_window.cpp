#include "calculators/decimal/decimal_window.h"

#include "forms/icons.h"
#include "forms/octet_entry_boxes.h"
#include "core/product.h"
#include "forms/simple_controls.h"
#include "forms/text_box.h"
#include "forms/window_manager.h"
#include "calculators/window_names.h"
#include "core/decimal/decimal_conversion.h"

using namespace Qt::Literals::StringLiterals;

namespace ipv4 {
namespace {

using K = ControlKind;

constexpr FontSpec caption_font{u"Tahoma", 13.5, true};
constexpr FontSpec octet_font{u"Courier New", 14.25, true};
constexpr FontSpec number_font{u"MS Sans Serif", 13.5};

const QString explanation = u"我们通常想到如下方式转到 Web 站点:\r\n"
                            u"http://172.16.128.14\r\n"
                            u"同样, 你也可以使用如下的十进制:\r\n"
                            u"http://2886762510\r\n"_s;

// Tab indexes follow the designed focus order: the octet boxes interleave
// with the two buttons.
const ControlSpec decimal_controls[] = {
    {.name = u"Label1(0)", .kind = K::Label, .left = 240, .top = 360, .width = 1695, .height = 495,
     .text = u"IP 地址", .font = caption_font},
    {.name = u"ipadd1(0)", .kind = K::TextBox, .left = 2040, .top = 360, .width = 855, .height = 495,
     .tab_index = 0, .text = u"172", .font = octet_font, .accessible_name = u"IP 地址第 1 个 8 位组"},
    {.name = u"ipadd1(1)", .kind = K::TextBox, .left = 3000, .top = 360, .width = 855, .height = 495,
     .tab_index = 1, .text = u"16", .font = octet_font, .accessible_name = u"IP 地址第 2 个 8 位组"},
    {.name = u"ipadd1(2)", .kind = K::TextBox, .left = 3960, .top = 360, .width = 855, .height = 495,
     .tab_index = 3, .text = u"128", .font = octet_font, .accessible_name = u"IP 地址第 3 个 8 位组"},
    {.name = u"ipadd1(3)", .kind = K::TextBox, .left = 4920, .top = 360, .width = 855, .height = 495,
     .tab_index = 5, .text = u"14", .font = octet_font, .accessible_name = u"IP 地址第 4 个 8 位组"},
    {.name = u"Command1", .kind = K::CommandButton, .left = 240, .top = 1080, .width = 1815, .height = 495,
     .tab_index = 2, .text = u"计算十进制"},
    {.name = u"decout", .kind = K::TextBox, .left = 2520, .top = 1080, .width = 2895, .height = 495,
     .tab_index = 7, .font = number_font, .background = colours::active_border,
     .accessible_name = u"十进制结果"},
    {.name = u"Line1", .kind = K::Line, .left = 120, .top = 1800, .width = 6360, .height = 1800},
    {.name = u"decin", .kind = K::TextBox, .left = 2520, .top = 1920, .width = 2895, .height = 495,
     .tab_index = 6, .text = u"1062654075", .font = number_font, .accessible_name = u"十进制地址"},
    {.name = u"Label1(1)", .kind = K::Label, .left = 120, .top = 2040, .width = 2055, .height = 495,
     .text = u"十进制地址", .font = caption_font},
    {.name = u"Command2", .kind = K::CommandButton, .left = 240, .top = 2640, .width = 1815, .height = 495,
     .tab_index = 4, .text = u"计算 IP 地址"},
    {.name = u"ipout", .kind = K::TextBox, .left = 2520, .top = 2640, .width = 2895, .height = 495,
     .tab_index = 8, .font = number_font, .background = colours::active_border,
     .accessible_name = u"IP 地址结果"},
    {.name = u"Line3", .kind = K::Line, .left = 120, .top = 3240, .width = 6360, .height = 3240},
    {.name = u"Text1", .kind = K::MultiLineTextBox, .left = 240, .top = 3360, .width = 6015, .height = 1095,
     .tab_index = 10, .text = explanation, .background = colours::active_border, .borderless = true,
     .accessible_name = u"说明"},
    {.name = u"Line2", .kind = K::Line, .left = 120, .top = 4560, .width = 6480, .height = 4560},
    {.name = u"Command3", .kind = K::CommandButton, .left = 2400, .top = 4680, .width = 1935, .height = 255,
     .tab_index = 9, .text = u"菜   单"},
    {.name = u"Command4", .kind = K::CommandButton, .left = 4440, .top = 4680, .width = 1935, .height = 255,
     .tab_index = 11, .text = u"退   出"},
};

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

} // namespace

DecimalWindow::DecimalWindow(WindowManager& manager) : Window(manager, decimal_design())
{
    build(decimal_controls);

    m_octets = find_array<TextBox>(u"ipadd1", 4);
    attach_octet_entry_boxes(m_octets);

    auto* decout = find<TextBox>(u"decout");
    auto* decin = find<TextBox>(u"decin");
    auto* ipout = find<TextBox>(u"ipout");

    connect(find<CommandButton>(u"Command1"), &QPushButton::clicked, this, [this, decout] {
        decout->setText(dotted_to_decimal(m_octets[0]->text(), m_octets[1]->text(),
                                          m_octets[2]->text(), m_octets[3]->text()));
    });
    connect(find<CommandButton>(u"Command2"), &QPushButton::clicked, this,
            [decin, ipout] { ipout->setText(decimal_to_dotted(decin->text())); });
    connect_menu_command(u"Command3");
    connect_exit_command(u"Command4");
}

} // namespace ipv4
