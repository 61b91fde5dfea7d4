#include "program/menu_window.h"

#include "calculators/window_names.h"
#include "forms/designed_colours.h"
#include "forms/simple_controls.h"
#include "forms/window_manager.h"
#include "program/menu_design.h"
#include "program/menu_names.h"

namespace netcalc {

MenuWindow::MenuWindow(WindowManager& manager) : Window(manager, menu_design())
{
    set_designed_background(*this, colours::white, false);

    build(menu_controls());

    const std::pair<QStringView, const QString*> buttons[] = {
        {menu_names::open_mask_checker, &window_names::mask_checker},
        {menu_names::open_decimal, &window_names::decimal},
        {menu_names::open_subnetter, &window_names::subnetter},
        {menu_names::open_vlsm, &window_names::vlsm},
        {menu_names::open_summarise, &window_names::summarise},
        {menu_names::open_acl, &window_names::acl},
        {menu_names::open_ipv6, &window_names::ipv6},
        {menu_names::open_sets, &window_names::sets},
        {menu_names::open_prefix_list, &window_names::prefix_list},
    };
    for (const auto& [button, window] : buttons) {
        const QString* target = window; // clang 14 cannot capture a structured binding
        connect(require<CommandButton>(button), &QPushButton::clicked, this,
            [this, target] { this->manager().show(*target); });
    }
}

} // namespace netcalc
