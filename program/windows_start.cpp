#include "program/application.h"
#include "program/command_line.h"
#include "program/desktop_integration.h"
#include "program/scale_factors.h"
#include "program/windows_module.h"

#include <QApplication>

// The windows' start, in the module the Qt Core executable loads only when
// no subcommand was given: the arguments are the executable's own.
extern "C" Q_DECL_EXPORT int ipv4_toolkit_start_windows(int argc, char* argv[])
{
    static_assert(std::is_same_v<decltype(ipv4_toolkit_start_windows), netcalc::WindowsEntry>);
    const bool user_chose_style = netcalc::style_chosen_by_user(argc, argv);
    netcalc::make_scale_factors_usable();
    QApplication qt(argc, argv);
    if (const auto status = netcalc::refuse_leftover_arguments(QApplication::arguments()))
        return *status;
    netcalc::settle_on_desktop(user_chose_style);
    QApplication::setQuitOnLastWindowClosed(false); // the window manager decides
    netcalc::Application program(QApplication::arguments());
    program.start();
    return QApplication::exec();
}
