#include "program/window_catalogue.h"

#include "calculators/acl/acl_window.h"
#include "calculators/decimal/decimal_window.h"
#include "calculators/ipv6/ipv6_window.h"
#include "calculators/mask_checker/mask_checker_window.h"
#include "calculators/sets/sets_window.h"
#include "calculators/prefix_list/prefix_list_window.h"
#include "calculators/subnet/subnetter_window.h"
#include "calculators/vlsm/vlsm_window.h"
#include "calculators/summarise/summarise_window.h"
#include "calculators/window_names.h"
#include "forms/simple_controls.h"
#include "forms/window_manager.h"
#include "program/menu_window.h"

namespace netcalc {

void register_windows(WindowManager& manager)
{
    manager.register_window(window_names::menu, [](WindowManager& m) { return new MenuWindow(m); });
    manager.register_window(window_names::decimal, [](WindowManager& m) { return new DecimalWindow(m); });
    manager.register_window(
        window_names::mask_checker, [](WindowManager& m) { return new MaskCheckerWindow(m); });
    manager.register_window(window_names::subnetter, [](WindowManager& m) { return new SubnetterWindow(m); });
    manager.register_window(window_names::vlsm, [](WindowManager& m) { return new VlsmWindow(m); });
    manager.register_window(window_names::summarise, [](WindowManager& m) { return new SummariseWindow(m); });
    manager.register_window(window_names::ipv6, [](WindowManager& m) { return new Ipv6Window(m); });
    manager.register_window(window_names::sets, [](WindowManager& m) { return new SetsWindow(m); });
    manager.register_window(window_names::prefix_list, [](WindowManager& m) { return new PrefixListWindow(m); });
    // The generator's lines open in the checker, which then shows the pair's
    // runs beside it. That checker's menu command goes back to the generator,
    // the window the user came from: the launcher's load would unload the
    // generator and lose what was pasted into it.
    manager.register_window(window_names::acl, [](WindowManager& m) {
        auto* generator = new AclWindow(m);
        QObject::connect(generator, &AclWindow::pairChosen, generator, [&m](std::uint32_t address, std::uint32_t wildcard) {
            auto* checker = qobject_cast<MaskCheckerWindow*>(m.show(window_names::mask_checker));
            if (!checker)
                return;
            checker->show_pair(address, wildcard);
            auto* menu = checker->require<CommandButton>(mask_checker_names::menu);
            QObject::disconnect(menu, &QPushButton::clicked, nullptr, nullptr);
            QObject::connect(menu, &QPushButton::clicked, checker, [&m, checker] {
                if (m.loaded(window_names::acl))
                    m.show(window_names::acl);
                else
                    m.show_home(); // the generator was closed meanwhile
                m.unload(checker);
            });
        });
        return generator;
    });
    manager.set_home_window(window_names::menu);
}

} // namespace netcalc
