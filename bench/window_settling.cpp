#include "bench/window_settling.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

namespace netcalc::bench {

bool wait_until_shown(QWidget& window)
{
    const bool exposed = QTest::qWaitForWindowExposed(&window);
    settle();
    return exposed;
}

void settle()
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents();
    }
}

void flush_repaint() { QCoreApplication::sendPostedEvents(); }

} // namespace netcalc::bench
