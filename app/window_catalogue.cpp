#include "app/window_catalogue.h"

#include "app/menu_window.h"
#include "app/window_manager.h"
#include "app/window_names.h"
#include "decimal/decimal_window.h"
#include "mask_checker/mask_checker_window.h"
#include "subnet/subnetter_window.h"

namespace ipv4 {

void register_windows(WindowManager& manager)
{
    manager.register_window(window_names::menu, [](WindowManager& m) { return new MenuWindow(m); });
    manager.register_window(window_names::decimal, [](WindowManager& m) { return new DecimalWindow(m); });
    manager.register_window(window_names::mask_checker, [](WindowManager& m) { return new MaskCheckerWindow(m); });
    manager.register_window(window_names::subnetter, [](WindowManager& m) { return new SubnetterWindow(m); });
}

} // namespace ipv4
