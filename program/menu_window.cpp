#include "program/menu_window.h"

#include "forms/icons.h"
#include "core/product.h"
#include "forms/simple_controls.h"
#include "forms/window_manager.h"
#include "calculators/window_names.h"

using namespace Qt::Literals::StringLiterals;

namespace ipv4 {
namespace {

using K = ControlKind;

const QString author_credit = u"By "_s + author_name;

const ControlSpec menu_controls[] = {
    {.name = u"Command3", .kind = K::CommandButton, .left = 960, .top = 360, .width = 3615, .height = 495,
     .tab_index = 0, .text = u"子网掩码计算器"},
    {.name = u"Command2", .kind = K::CommandButton, .left = 960, .top = 1560, .width = 3615, .height = 495,
     .tab_index = 2, .text = u"十进制 IP 计算器"},
    {.name = u"Command1", .kind = K::CommandButton, .left = 960, .top = 960, .width = 3615, .height = 495,
     .tab_index = 1, .text = u"通配符掩码检测器"},
    {.name = u"Label1", .kind = K::Label, .left = 4440, .top = 2044, .width = 1215, .height = 251,
     .text = author_credit, .background = colours::white},
    {.name = u"Image1(1)", .kind = K::Picture, .left = 4680, .top = 600, .width = 960, .height = 720},
    {.name = u"Image1(0)", .kind = K::Picture, .left = 0, .top = 600, .width = 960, .height = 720},
};

WindowDesign menu_design()
{
    return {
        .name = window_names::menu,
        .caption = u"Marrowby -- "_s + maker_address + u" v1.3"_s,
        .client_twips = {5730, 2325},
        .unload_list = {window_names::subnetter, window_names::decimal, window_names::mask_checker},
        .centred = true,
        .icon = window_icon(u"IP", QColor(0x2f, 0x6d, 0xb5)),
    };
}

} // namespace

MenuWindow::MenuWindow(WindowManager& manager) : Window(manager, menu_design())
{
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    build(menu_controls);

    const std::pair<QStringView, const QString*> buttons[] = {
        {u"Command1", &window_names::mask_checker},
        {u"Command2", &window_names::decimal},
        {u"Command3", &window_names::subnetter},
    };
    for (const auto& [button, window] : buttons) {
        const QString* target = window; // clang 14 cannot capture a structured binding
        connect(find<ipv4::CommandButton>(button), &QPushButton::clicked, this,
                [this, target] { this->manager().show(*target); });
    }
}

} // namespace ipv4
