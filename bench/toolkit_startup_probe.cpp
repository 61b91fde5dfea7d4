// The program's own start-up, as app/main.cpp does it, timed to the first
// paint of the launcher.
#include "bench/first_paint_report.h"
#include "calculators/window_names.h"
#include "program/application.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    const std::int64_t spawned_at = ipv4::bench::spawn_time_from_arguments(argc, argv);
    QApplication qt(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ipv4::Application program;
    program.start();

    // Showing the launcher only asked for a paint: none has happened yet.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == ipv4::window_names::menu && window->isVisible()) {
            ipv4::bench::report_first_paint(*window, spawned_at);
            return QApplication::exec();
        }
    }
    return 3;
}
