#include "tests/support/test_desktop.h"

#include "calculators/window_names.h"
#include "forms/simple_controls.h"
#include "program/window_catalogue.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>

namespace netcalc::test {

TestDesktop::TestDesktop(FileEncoding encoding) : windows(shell, messages, std::move(encoding))
{
    register_windows(windows);
    windows.on_program_end = [this] { ++ended; };
}

TestDesktop::~TestDesktop() { flush_deleted_windows(); }

Window* TestDesktop::show(const QString& name)
{
    Window* window = windows.show(name);
    if (window)
        (void)QTest::qWaitForWindowActive(window);
    flush_deleted_windows();
    return window;
}

void click(Window* window, QStringView button)
{
    QVERIFY(window);
    auto* target = window->find<CommandButton>(button);
    QVERIFY2(target, qPrintable(button.toString()));
    QTest::mouseClick(target, Qt::LeftButton);
    TestDesktop::flush_deleted_windows();
}

bool is_centred(const QWidget& window)
{
    const QRect area = window.screen()->availableGeometry();
    const QPoint offset = window.frameGeometry().center() - area.center();
    return std::abs(offset.x()) <= 4 && std::abs(offset.y()) <= 4;
}

void type_keys(const QString& text)
{
    for (const QChar c : text) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus, "no widget has the focus");
        // A character no key of the test's keyboard has (a full-width
        // digit, say) comes as a key that types it.
        if (c.unicode() > 0x7f)
            QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(c), Qt::NoModifier);
        else
            QTest::keyClick(focus, c.toLatin1());
    }
}

void TestDesktop::flush_deleted_windows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList every_window_name()
{
    return {window_names::menu, window_names::subnetter, window_names::mask_checker, window_names::decimal,
        window_names::vlsm, window_names::summarise, window_names::acl, window_names::ipv6,
        window_names::sets, window_names::prefix_list};
}

void add_rows_for_every_style_and_window()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("window");
    for (const QString& style : QStyleFactory::keys()) {
        for (const QString& window : every_window_name())
            QTest::addRow("%s, %s", qPrintable(style), qPrintable(window)) << style << window;
    }
}

} // namespace netcalc::test
