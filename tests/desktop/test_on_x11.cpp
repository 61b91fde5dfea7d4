// The windows on an X server with a window manager and two monitors side by
// side, "A" at scale 1 and "B" at scale 2 (QT_SCREEN_SCALE_FACTORS), as
// x_session_test.sh sets them up: where windows open, what a drag to a
// screen of another scale does, and what a dark scheme looks like in the
// pixels the server holds.
#include "calculators/subnet/subnetter_names.h"
#include "calculators/window_names.h"
#include "forms/centre_form.h"
#include "forms/simple_controls.h"
#include "forms/text_box.h"
#include "tests/desktop/readability.h"
#include "tests/support/test_desktop.h"
#include "tests/support/test_locale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

namespace window_names = netcalc::window_names;

QScreen* screen_named(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

// Moves the window onto the screen as the program itself would, in logical
// coordinates, and waits until it is there and framed.
bool place_on(QWidget& window, QScreen& screen)
{
    window.move(screen.availableGeometry().topLeft() + QPoint(40, 40));
    return QTest::qWaitFor(
        [&] { return window.screen() == &screen && !netcalc::frame_margins(window).isNull(); });
}

// Moves the window as a user's drag does: the window manager sets its
// position in device pixels, whatever Qt's logical size of it.
bool drag_to(QWidget& window, QScreen& screen)
{
    // Qt keeps each screen's top left corner in device pixels.
    const QPoint target = screen.geometry().topLeft() + QPoint(60, 60);
    return QProcess::execute(u"xdotool"_s,
               {u"windowmove"_s, QString::number(window.winId()), QString::number(target.x()),
                   QString::number(target.y())})
        == 0;
}

QString centring_error(const QWidget& window)
{
    const QRect area = window.screen()->availableGeometry();
    const QRect outer = window.frameGeometry();
    const QPoint offset = outer.center() - area.center();
    if (std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1 && !netcalc::frame_margins(window).isNull())
        return {};
    return u"%1 framed at %2,%3 %4x%5 on %6 (%7,%8 %9x%10)"_s.arg(window.objectName())
        .arg(outer.x())
        .arg(outer.y())
        .arg(outer.width())
        .arg(outer.height())
        .arg(window.screen()->name())
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height());
}

// Every control's place and font size, to tell whether the layout changed.
std::map<QString, QString> layout_of(netcalc::Window& window)
{
    std::map<QString, QString> layout;
    for (const netcalc::Control& control : window.controls()) {
        const QRect r = control.widget()->geometry();
        layout[control.name()] = u"%1,%2 %3x%4 %5pt"_s.arg(r.x())
                                     .arg(r.y())
                                     .arg(r.width())
                                     .arg(r.height())
                                     .arg(control.widget()->font().pointSizeF());
    }
    return layout;
}

QString shown_text(const netcalc::Control& control)
{
    QWidget* widget = control.widget();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* box = qobject_cast<QLineEdit*>(widget))
        return box->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget))
        return box->toPlainText();
    return {};
}

// The contrast of the text drawn in a patch of screen: the patch's commonest
// colour is its background, the colour that stands out most from it is the
// core of the glyphs.
double drawn_contrast(const QImage& patch)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < patch.height(); ++y) {
        for (int x = 0; x < patch.width(); ++x)
            ++counts[patch.pixel(x, y)];
    }
    if (counts.empty())
        return 0;
    QRgb background = counts.begin()->first;
    for (const auto& [colour, count] : counts) {
        if (count > counts[background])
            background = colour;
    }
    double best = 1;
    for (const auto& [colour, count] : counts)
        best = std::max(best, netcalc::test::contrast_ratio(QColor(colour), QColor(background)));
    return best;
}

} // namespace

class TestOnX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        netcalc::test::pin_locale();
        QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
        QVERIFY2(screen_named(u"A"_s) && screen_named(u"B"_s), "the session has no monitors A and B");
        QCOMPARE(screen_named(u"B"_s)->devicePixelRatio(), 2.0);
    }

    void a_window_opens_centred_on_the_screen_of_the_one_before_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("back");
        for (const QString& screen : {u"A"_s, u"B"_s}) {
            QTest::addRow("%s, mask checker", qPrintable(screen))
                << screen << u"Command1"_s << window_names::mask_checker << u"Command3"_s;
            QTest::addRow("%s, converter", qPrintable(screen))
                << screen << u"Command2"_s << window_names::decimal << u"Command3"_s;
            QTest::addRow("%s, acl generator", qPrintable(screen))
                << screen << u"Command6"_s << window_names::acl << u"cmdMenu"_s;
            QTest::addRow("%s, ipv6 calculator", qPrintable(screen))
                << screen << u"Command7"_s << window_names::ipv6 << u"cmdMenu"_s;
            QTest::addRow("%s, set operations", qPrintable(screen))
                << screen << u"Command8"_s << window_names::sets << u"cmdMenu"_s;
            QTest::addRow("%s, prefix lists", qPrintable(screen))
                << screen << u"Command9"_s << window_names::prefix_list << u"cmdMenu"_s;
        }
    }

    // Centred by the outer size the window manager gave it, frame and
    // title bar included; the menu that a calculator's menu button brings
    // back follows the calculator in the same way.
    void a_window_opens_centred_on_the_screen_of_the_one_before()
    {
        QFETCH(QString, screen);
        QFETCH(QString, button);
        QFETCH(QString, opened);
        QFETCH(QString, back);
        QScreen* target = screen_named(screen);
        netcalc::test::TestDesktop desktop;
        netcalc::Window* menu = desktop.show(window_names::menu);
        QVERIFY(menu);
        // The first window has no other to learn the frame from.
        QTRY_COMPARE(centring_error(*menu), QString());
        QVERIFY(place_on(*menu, *target));

        netcalc::test::click(menu, button);
        netcalc::Window* calculator = desktop.loaded(opened);
        QVERIFY(calculator);
        QCOMPARE(calculator->screen()->name(), screen);
        QTRY_COMPARE(centring_error(*calculator), QString());

        netcalc::test::click(calculator, back);
        netcalc::Window* again = desktop.loaded(window_names::menu);
        QVERIFY(again);
        QCOMPARE(again->screen()->name(), screen);
        QTRY_COMPARE(centring_error(*again), QString());
    }

    // The subnet calculator is not centred, but it opens where the user
    // looks too: wholly on the screen of the menu that opened it.
    void the_subnet_calculator_opens_on_the_screen_of_the_menu()
    {
        QScreen* target = screen_named(u"B"_s);
        netcalc::test::TestDesktop desktop;
        netcalc::Window* menu = desktop.show(window_names::menu);
        QVERIFY(menu);
        QVERIFY(place_on(*menu, *target));
        netcalc::test::click(menu, u"Command3");
        netcalc::Window* subnetter = desktop.loaded(window_names::subnetter);
        QVERIFY(subnetter);
        QVERIFY(QTest::qWaitForWindowExposed(subnetter));
        QTRY_VERIFY(!netcalc::frame_margins(*subnetter).isNull());
        QCOMPARE(subnetter->screen()->name(), u"B"_s);
        QVERIFY(target->geometry().contains(subnetter->frameGeometry()));
    }

    void a_window_dragged_to_another_scale_keeps_its_size_and_layout_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        for (const QString& window : {window_names::subnetter, window_names::menu}) {
            QTest::addRow("%s, to twice the scale", qPrintable(window)) << window << u"A"_s << u"B"_s;
            QTest::addRow("%s, to half the scale", qPrintable(window)) << window << u"B"_s << u"A"_s;
        }
    }

    // Logical size, every control's place and every font stay: nothing is
    // cut off and nothing shrinks on the screen of the other scale.
    void a_window_dragged_to_another_scale_keeps_its_size_and_layout()
    {
        QFETCH(QString, window);
        QFETCH(QString, from);
        QFETCH(QString, to);
        netcalc::test::TestDesktop desktop;
        netcalc::Window* shown = desktop.show(window);
        QVERIFY(shown);
        QVERIFY(place_on(*shown, *screen_named(from)));
        QTest::qWait(100); // whatever the move brings has arrived
        const QSize size = shown->size();
        const auto layout = layout_of(*shown);

        QVERIFY(drag_to(*shown, *screen_named(to)));
        QTRY_COMPARE(shown->screen()->name(), to);
        QTRY_COMPARE(shown->size(), size);
        QTest::qWait(100);
        QCOMPARE(shown->size(), size);
        QCOMPARE(layout_of(*shown), layout);
    }

    void a_dark_scheme_keeps_every_text_readable_on_screen_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString& window : netcalc::test::every_window_name())
            QTest::newRow(qPrintable(window)) << window;
    }

    // What the X server shows, not what the palette promises: every text
    // drawn stands out from its own background by the WCAG AA ratio.
    void a_dark_scheme_keeps_every_text_readable_on_screen()
    {
        QFETCH(QString, window);
        const QPalette saved = QApplication::palette();
        QApplication::setPalette(netcalc::test::dark_palette());
        netcalc::test::TestDesktop desktop;
        netcalc::Window* shown = desktop.show(window);
        QVERIFY(shown);
        QVERIFY(place_on(*shown, *screen_named(u"A"_s)));
        if (window == window_names::subnetter) {
            // Every result control gets a text.
            shown->require<netcalc::TextBox>(u"sub_address(0)")->setFocus();
            netcalc::test::type_keys(u"192.168.1.77"_s);
            shown->require<netcalc::HorizontalScrollBar>(netcalc::subnetter_names::mask_length)->setValue(26);
        }
        shown->setFocus(); // no control marked as focused
        QTest::qWait(200);
        const QImage screen = shown->screen()->grabWindow(shown->winId()).toImage();
        QApplication::setPalette(saved);
        QCOMPARE(screen.size(), shown->size());

        QStringList unreadable;
        for (const netcalc::Control& control : shown->controls()) {
            QWidget* widget = control.widget();
            if (!widget->isVisible() || shown_text(control).trimmed().isEmpty())
                continue;
            const QRect area(widget->mapTo(shown, QPoint(0, 0)), widget->size());
            const double contrast = drawn_contrast(screen.copy(area.intersected(screen.rect())));
            if (contrast < 4.5)
                unreadable.append(u"%1 (%2:1)"_s.arg(control.name()).arg(contrast, 0, 'f', 2));
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(u", "_s)));
    }
};

QTEST_MAIN(TestOnX11)
#include "test_on_x11.moc"
