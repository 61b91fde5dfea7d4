#include "calculators/window_names.h"
#include "forms/text_box.h"
#include "tests/desktop/readability.h"
#include "tests/support/test_desktop.h"
#include "tests/support/test_locale.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <algorithm>
#include <map>

using namespace Qt::Literals::StringLiterals;

class TestReadableColours : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        netcalc::test::pin_locale();
        QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
    }

    void every_text_stands_out_from_its_background_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("dark");
        for (const QString& window : netcalc::test::every_window_name()) {
            QTest::addRow("%s, light scheme", qPrintable(window)) << window << false;
            QTest::addRow("%s, dark scheme", qPrintable(window)) << window << true;
        }
    }

    // WCAG AA asks 4.5:1 of body text.
    void every_text_stands_out_from_its_background()
    {
        QFETCH(QString, window);
        QFETCH(bool, dark);
        const QPalette desktop = QApplication::palette();
        QApplication::setPalette(dark ? netcalc::test::dark_palette() : QApplication::style()->standardPalette());
        netcalc::test::TestDesktop desktop_session;
        netcalc::Window* shown = desktop_session.show(window);
        QVERIFY(shown);
        for (const netcalc::Control& control : shown->controls()) {
            for (const auto group : {QPalette::Active, QPalette::Inactive}) {
                const auto colours = netcalc::test::text_colours(control, group);
                if (!colours)
                    continue;
                const double ratio = netcalc::test::contrast_ratio(colours->first, colours->second);
                QVERIFY2(ratio >= 4.5,
                    qPrintable(u"%1: %2 on %3 is %4:1"_s.arg(control.name(), colours->first.name(),
                        colours->second.name(), QString::number(ratio, 'f', 2))));
            }
        }
        QApplication::setPalette(desktop);
    }

    void every_input_shows_its_edge_data() { netcalc::test::add_rows_for_every_calculator_and_scheme(); }

    // WCAG asks 3:1 of what shows where an input is: on every side of an
    // empty box without the focus, some line of its outermost pixels (its
    // border, or its background where that stands out) against the window
    // around it.
    void every_input_shows_its_edge()
    {
        QFETCH(QString, window);
        QFETCH(QPalette, palette);
        const QPalette desktop = QApplication::palette();
        QApplication::setPalette(palette);
        netcalc::test::TestDesktop desktop_session;
        netcalc::Window* shown = desktop_session.show(window);
        QVERIFY(shown);
        QStringList faint;
        for (const netcalc::Control& control : shown->controls()) {
            auto* box = qobject_cast<netcalc::TextBox*>(control.widget());
            if (!box || !box->hasFrame() || box->isReadOnly())
                continue;
            box->clear();
            box->clearFocus();
            const QImage image = box->grab().toImage();
            const QColor around = box->parentWidget()->palette().color(QPalette::Window);
            for (int side = 0; side < 4; ++side) {
                double best = 1;
                for (const auto& line : netcalc::test::lines_along_side(image, side, 3, 4)) {
                    double weakest = 21;
                    for (const QColor& pixel : line)
                        weakest = std::min(weakest, netcalc::test::contrast_ratio(pixel, around));
                    best = std::max(best, weakest);
                }
                if (best < 3)
                    faint.append(u"%1 side %2: %3:1"_s.arg(control.name()).arg(side).arg(best, 0, 'f', 2));
            }
        }
        QApplication::setPalette(desktop);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(u"; "_s)));
    }

    // The designed colours themselves, as drawn: the colour that covers
    // most of the control, on a light and on a dark scheme (whose own
    // colours would otherwise take over). Contrast alone would pass a box
    // drawn white. The wildcard checker has no colours of its own.
    void the_designed_colours_are_drawn_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control"); // empty: the window itself
        QTest::addColumn<QColor>("colour");
        const QColor yellow(0xff, 0xff, 0x00);
        const QColor cyan(0x00, 0xff, 0xff);
        const QColor grey(0xd4, 0xd0, 0xc8);
        const QColor white(0xff, 0xff, 0xff);
        const struct {
            QString window;
            QString control;
            QColor colour;
        } designed[] = {
            {netcalc::window_names::menu, {}, white},
            {netcalc::window_names::menu, u"Label1"_s, white},
            {netcalc::window_names::subnetter, u"sub_host_bin(0)"_s, yellow},
            {netcalc::window_names::subnetter, u"sub_mask_bin(1)"_s, yellow},
            {netcalc::window_names::subnetter, u"txt_act_subnet(2)"_s, yellow},
            {netcalc::window_names::subnetter, u"txt_broad_bin(3)"_s, yellow},
            {netcalc::window_names::subnetter, u"lbl_info(0)"_s, cyan},
            {netcalc::window_names::subnetter, u"lbl_info(1)"_s, cyan},
            {netcalc::window_names::subnetter, u"lbl_info(2)"_s, cyan},
            {netcalc::window_names::subnetter, u"lbl_info(3)"_s, cyan},
            {netcalc::window_names::decimal, u"decout"_s, grey},
            {netcalc::window_names::decimal, u"ipout"_s, grey},
            {netcalc::window_names::decimal, u"Text1"_s, grey},
        };
        for (const bool dark : {false, true}) {
            for (const auto& [window, control, colour] : designed) {
                QTest::addRow("%s %s, %s scheme", qPrintable(window),
                    qPrintable(control.isEmpty() ? u"window"_s : control), dark ? "dark" : "light")
                    << window << control << colour;
            }
        }
    }

    void the_designed_colours_are_drawn()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QColor, colour);
        const bool dark = QByteArray(QTest::currentDataTag()).endsWith("dark scheme");
        const QPalette desktop = QApplication::palette();
        QApplication::setPalette(dark ? netcalc::test::dark_palette() : QApplication::style()->standardPalette());
        netcalc::test::TestDesktop desktop_session;
        netcalc::Window* shown = desktop_session.show(window);
        QVERIFY(shown);
        netcalc::Control* designed = control.isEmpty() ? nullptr : shown->control(control);
        QVERIFY(control.isEmpty() || designed);
        const QImage image = (designed ? designed->widget() : shown)->grab().toImage();
        QApplication::setPalette(desktop);
        std::map<QRgb, int> pixels;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                ++pixels[image.pixel(x, y) | 0xff000000];
        }
        const auto most = std::max_element(
            pixels.begin(), pixels.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        QVERIFY(most != pixels.end());
        QCOMPARE(QColor(most->first).name(), colour.name());
    }
};

QTEST_MAIN(TestReadableColours)
#include "test_readable_colours.moc"
