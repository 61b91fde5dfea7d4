#include "calculators/window_names.h"
#include "forms/simple_controls.h"
#include "tests/support/files.h"
#include "tests/support/test_desktop.h"
#include "tests/support/test_locale.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList button_names(const QString& window)
{
    netcalc::test::TestDesktop desktop;
    QStringList names;
    // A button hidden until it is needed (the generator's cancel), or
    // disabled while it has nothing to do (the IPv6 calculator's previous
    // page on the first), takes no keys then.
    netcalc::Window* shown = desktop.show(window);
    for (const netcalc::CommandButton* button : shown->findChildren<netcalc::CommandButton*>())
        if (button->isVisibleTo(shown) && button->isEnabled())
            names.append(button->objectName());
    return names;
}

} // namespace

// The keys that press the focused command button, in every window.
class TestButtonKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void a_key_on_the_focused_button_clicks_it_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        const std::pair<const char*, QString> windows[] = {
            {"menu", netcalc::window_names::menu},
            {"subnet calculator", netcalc::window_names::subnetter},
            {"wildcard checker", netcalc::window_names::mask_checker},
            {"decimal converter", netcalc::window_names::decimal},
            {"acl generator", netcalc::window_names::acl},
            {"ipv6 calculator", netcalc::window_names::ipv6},
            {"set operations", netcalc::window_names::sets},
            {"prefix lists", netcalc::window_names::prefix_list},
        };
        const std::tuple<const char*, Qt::Key, Qt::KeyboardModifiers> keys[] = {
            {"Return", Qt::Key_Return, Qt::NoModifier},
            {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
            {"Space", Qt::Key_Space, Qt::NoModifier},
        };
        for (const auto& [window_label, window] : windows) {
            for (const auto& [key_label, key, modifiers] : keys)
                QTest::addRow("%s, %s", window_label, key_label) << window << int(key) << int(modifiers);
        }
    }

    void a_key_on_the_focused_button_clicks_it()
    {
        QFETCH(QString, window);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        netcalc::test::InTemporaryDirectory directory; // the list and the report write files
        const QStringList buttons = button_names(window);
        QVERIFY(!buttons.isEmpty());
        for (const QString& name : buttons) {
            netcalc::test::TestDesktop desktop;
            auto* button = desktop.show(window)->find<netcalc::CommandButton>(name);
            button->setFocus(Qt::TabFocusReason);
            QCOMPARE(QApplication::focusWidget(), button);
            QSignalSpy clicked(button, &QPushButton::clicked);
            QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QVERIFY2(clicked.size() == 1, qPrintable(name));
        }
    }

    void enter_with_ctrl_or_alt_clicks_nothing()
    {
        netcalc::test::TestDesktop desktop;
        auto* button = desktop.show(netcalc::window_names::menu)->findChildren<netcalc::CommandButton*>().first();
        button->setFocus(Qt::TabFocusReason);
        QSignalSpy clicked(button, &QPushButton::clicked);
        QTest::keyClick(button, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClick(button, Qt::Key_Return, Qt::AltModifier);
        QCOMPARE(clicked.size(), 0);
    }
};

QTEST_MAIN(TestButtonKeys)
#include "test_button_keys.moc"
