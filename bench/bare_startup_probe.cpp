// The floor for start-up: a bare Qt window of the launcher's size with one
// Chinese label, timed to its first paint. Each further argument adds one
// thing the program loads at start, so its cost shows on its own:
//   style         the Fusion style, as the program sets it;
//   fonts         the launcher's font, with its metric-compatible families;
//   translations  Qt's own Simplified Chinese texts, as the program loads
//                 them.
#include "bench/first_paint_report.h"
#include "forms/fonts.h"
#include "forms/qt_translation.h"
#include "program/desktop_integration.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <string_view>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char* argv[])
{
    const std::int64_t spawned_at = netcalc::bench::spawn_time_from_arguments(argc, argv);
    QApplication qt(argc, argv);
    bool fonts = false;
    for (int n = 2; n < argc; ++n) {
        const std::string_view ingredient = argv[n];
        if (ingredient == "style")
            netcalc::settle_on_desktop(false);
        else if (ingredient == "fonts")
            fonts = true;
        else if (ingredient == "translations") {
            if (!netcalc::install_qt_translation())
                return 5;
        } else {
            return 6;
        }
    }

    QWidget window;
    window.resize(382, 155); // the launcher's client area, 5730 × 2325 twips
    QLabel label(u"子网掩码计算器"_s, &window);
    if (fonts)
        label.setFont(netcalc::window_default_font());
    label.move(64, 24);
    window.show();
    netcalc::bench::report_first_paint(window, spawned_at);
    return QApplication::exec();
}
