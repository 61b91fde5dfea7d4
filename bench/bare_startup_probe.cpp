// The floor for start-up: a bare Qt window of the launcher's size with one
// Chinese label, timed to its first paint.
#include "bench/first_paint_report.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char* argv[])
{
    const std::int64_t spawned_at = ipv4::bench::spawn_time_from_arguments(argc, argv);
    QApplication qt(argc, argv);
    QWidget window;
    window.resize(382, 155); // the launcher's client area, 5730 × 2325 twips
    QLabel label(u"子网掩码计算器"_s, &window);
    label.move(64, 24);
    window.show();
    ipv4::bench::report_first_paint(window, spawned_at);
    return QApplication::exec();
}
