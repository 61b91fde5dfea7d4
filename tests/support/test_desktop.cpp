#include "tests/support/test_desktop.h"

#include "program/window_catalogue.h"

#include <QApplication>
#include <QEvent>
#include <QTest>

namespace ipv4::test {

TestDesktop::TestDesktop(FileEncoding encoding) : windows(shell, messages, std::move(encoding))
{
    register_windows(windows);
    windows.on_program_end = [this] { ++ended; };
}

TestDesktop::~TestDesktop()
{
    flush_deleted_windows();
}

Window* TestDesktop::show(const QString& name)
{
    Window* window = windows.show(name);
    if (window)
        (void)QTest::qWaitForWindowActive(window);
    flush_deleted_windows();
    return window;
}

void type_keys(const QString& text)
{
    for (const QChar c : text) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus, "no widget has the focus");
        QTest::keyClick(focus, c.toLatin1());
    }
}

void TestDesktop::flush_deleted_windows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace ipv4::test
