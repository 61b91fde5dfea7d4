// The program's own start-up, as program/main.cpp does it (style, fonts,
// the desktop's settings), timed to the first paint of the launcher.
#include "bench/first_paint_report.h"
#include "calculators/window_names.h"
#include "program/application.h"
#include "program/desktop_integration.h"

#include <QApplication>
#include <QWidget>

#ifdef IPV4_PROBE_AS_WINDOWS_MODULE
// Built as the windows' module too, loaded by a Qt Core executable as the
// program loads its own.
extern "C" Q_DECL_EXPORT int ipv4_toolkit_start_windows(int argc, char* argv[])
#else
int main(int argc, char* argv[])
#endif
{
    const std::int64_t spawned_at = netcalc::bench::spawn_time_from_arguments(argc, argv);
    const bool user_chose_style = netcalc::style_chosen_by_user(argc, argv);
    QApplication qt(argc, argv);
    netcalc::settle_on_desktop(user_chose_style);
    QApplication::setQuitOnLastWindowClosed(false);
    netcalc::Application program(QApplication::arguments());
    program.start();

    // Showing the launcher only asked for a paint: none has happened yet.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == netcalc::window_names::menu && window->isVisible()) {
            netcalc::bench::report_first_paint(*window, spawned_at);
            return QApplication::exec();
        }
    }
    return 3;
}
