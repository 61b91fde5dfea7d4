#include "calculators/decimal/decimal_names.h"
#include "calculators/window_names.h"
#include "forms/centre_form.h"
#include "forms/simple_controls.h"
#include "forms/text_box.h"
#include "program/menu_names.h"
#include "program/menu_window.h"
#include "tests/support/test_desktop.h"
#include "tests/support/test_locale.h"

#include <QScreen>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
namespace names = netcalc::window_names;
using netcalc::test::TestDesktop;

using netcalc::test::click;
using netcalc::test::is_centred;
namespace decimal = netcalc::decimal_names;
namespace menu = netcalc::menu_names;

class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void centred_position_data()
    {
        QTest::addColumn<float>("screen");
        QTest::addColumn<float>("window");
        QTest::addColumn<float>("offset");
        QTest::addColumn<float>("expected");
        QTest::newRow("window on a wider screen") << 15360.f << 6000.f << 0.f << 4680.f;
        QTest::newRow("window wider than the screen") << 6000.f << 15360.f << 0.f << -4680.f;
        QTest::newRow("offset moves it left") << 15360.f << 6000.f << 100.f << 4580.f;
        QTest::newRow("odd difference keeps the half") << 1001.f << 0.f << 0.f << 500.5f;
    }

    void centred_position()
    {
        QFETCH(float, screen);
        QFETCH(float, window);
        QFETCH(float, offset);
        QFETCH(float, expected);
        QCOMPARE(netcalc::centred_position(screen, window, offset), expected);
    }

    void start_up_shows_only_the_menu_centred()
    {
        TestDesktop desktop;
        netcalc::Window* menu = desktop.show(names::menu);
        QVERIFY(menu);
        QCOMPARE(desktop.windows.loaded_names(), QStringList{names::menu});
        QCOMPARE(menu->windowTitle(), u"Marrowby -- ipv4-toolkit v1.3"_s);
        QVERIFY(menu->isVisible());
        QVERIFY(is_centred(*menu));
    }

    void menu_to_decimal_converter_and_back_starts_fresh()
    {
        TestDesktop desktop;
        click(desktop.show(names::menu), menu::open_decimal);
        netcalc::Window* decimal = desktop.loaded(names::decimal);
        QVERIFY(decimal);
        QCOMPARE(desktop.windows.loaded_names(), QStringList{names::decimal});
        QVERIFY(is_centred(*decimal));

        // Type over the contents, then go to the menu and back.
        auto* first = decimal->find<netcalc::TextBox>(netcalc::element_name(decimal::octets, 0));
        first->setText(u"10"_s);
        click(decimal, decimal::to_decimal);
        QCOMPARE(decimal->find<netcalc::TextBox>(decimal::decimal_result)->text(), u"168853518"_s);
        click(decimal, decimal::menu);
        QCOMPARE(desktop.windows.loaded_names(), QStringList{names::menu});
        QVERIFY(desktop.loaded(names::menu)->isVisible());

        click(desktop.loaded(names::menu), menu::open_decimal);
        decimal = desktop.loaded(names::decimal);
        QCOMPARE(decimal->find<netcalc::TextBox>(netcalc::element_name(decimal::octets, 0))->text(), u"172"_s);
        QCOMPARE(decimal->find<netcalc::TextBox>(decimal::decimal_result)->text(), QString());
        QCOMPARE(desktop.ended, 0);
    }

    void a_window_unloaded_by_its_own_click_lives_until_the_click_returns()
    {
        TestDesktop desktop;
        QPointer<netcalc::Window> menu = desktop.show(names::menu);
        auto* button = menu->find<netcalc::CommandButton>(menu::open_decimal);
        QTest::mouseClick(button, Qt::LeftButton);
        // Unloaded and hidden, but still there until the event loop runs.
        QVERIFY(menu);
        QVERIFY(!menu->isVisible());
        QVERIFY(!desktop.windows.loaded(names::menu));
        TestDesktop::flush_deleted_windows();
        QVERIFY(!menu);
    }

    // A launcher button whose window is only a name, or not even that,
    // leaves the launcher as it was.
    void buttons_of_windows_not_registered_do_nothing_data()
    {
        QTest::addColumn<bool>("name_only");
        QTest::newRow("registered without a factory") << true;
        QTest::newRow("never registered") << false;
    }

    void buttons_of_windows_not_registered_do_nothing()
    {
        QFETCH(bool, name_only);
        netcalc::test::RecordingShell shell;
        netcalc::test::RecordingMessageBoxes messages;
        netcalc::WindowManager windows(shell, messages);
        int ended = 0;
        windows.on_program_end = [&ended] { ++ended; };
        windows.register_window(names::menu, [](netcalc::WindowManager& m) { return new netcalc::MenuWindow(m); });
        if (name_only)
            windows.register_window(names::subnetter, {});
        netcalc::Window* launcher = windows.show(names::menu);
        QVERIFY(QTest::qWaitForWindowActive(launcher));

        QVERIFY(!windows.show(names::subnetter));
        click(launcher, menu::open_subnetter);
        QCOMPARE(windows.loaded_names(), QStringList{names::menu});
        QVERIFY(launcher->isVisible());
        QCOMPARE(ended, 0);
    }

    void closing_the_open_window_ends_the_program_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("menu") << names::menu;
        QTest::newRow("decimal converter") << names::decimal;
    }

    void closing_the_open_window_ends_the_program()
    {
        QFETCH(QString, name);
        TestDesktop desktop;
        netcalc::Window* window = desktop.show(name);
        QVERIFY(window->close());
        QCOMPARE(desktop.ended, 1);
        QCOMPARE(desktop.windows.loaded_names(), QStringList{});
    }

    void exit_command_ends_the_program_at_once()
    {
        TestDesktop desktop;
        click(desktop.show(names::menu), menu::open_decimal);
        netcalc::Window* decimal = desktop.loaded(names::decimal);
        decimal->resize(900, 700);
        click(decimal, decimal::exit);
        QCOMPARE(desktop.ended, 1);
        QCOMPARE(desktop.windows.loaded_names(), QStringList{});
        QVERIFY(desktop.shell.requests.isEmpty());
    }
};

QTEST_MAIN(TestNavigation)
#include "test_navigation.moc"
