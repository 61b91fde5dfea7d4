#include "calculators/window_names.h"
#include "forms/table.h"
#include "forms/text_box.h"
#include "tests/desktop/readability.h"
#include "tests/support/test_desktop.h"
#include "tests/support/test_locale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QStyleOptionButton>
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

    // Every installed style on its own colours, and Fusion on the dark
    // scheme: a result table's cells and column captions as drawn while
    // another control of the active window has the focus, as a table's
    // results are mostly read, and again with the focus in the table.
    void table_text_stands_out_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("focused");
        for (const bool focused : {false, true}) {
            const char* where = focused ? "table focused" : "focus elsewhere";
            for (const QString& style : QStyleFactory::keys())
                QTest::addRow("%s, %s", qPrintable(style), where) << style << false << focused;
            QTest::addRow("Fusion dark scheme, %s", where) << u"Fusion"_s << true << focused;
        }
    }

    void table_text_stands_out()
    {
        QFETCH(QString, style);
        QFETCH(bool, dark);
        QFETCH(bool, focused);
        const auto back_to_fusion = qScopeGuard([] {
            QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
            QApplication::setPalette(QApplication::style()->standardPalette());
        });
        QStyle* shown_style = QStyleFactory::create(style);
        QVERIFY(shown_style);
        QApplication::setStyle(shown_style);
        QApplication::setPalette(dark ? netcalc::test::dark_palette() : shown_style->standardPalette());
        {
            QWidget window;
            auto* layout = new QHBoxLayout(&window);
            auto* box = new netcalc::TextBox(&window);
            auto* table = new netcalc::Table(&window);
            layout->addWidget(box);
            layout->addWidget(table);
            QStandardItemModel model(2, 2);
            model.setHorizontalHeaderLabels({u"汇总块"_s, u"192.168.100.0/24"_s});
            for (int row = 0; row < 2; ++row) {
                model.setItem(row, 0, new QStandardItem(u"192.168.100.0/24"_s));
                model.setItem(row, 1, new QStandardItem(u"汇总 8 块"_s));
            }
            table->setModel(&model);
            window.resize(640, 200);
            window.show();
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            (focused ? static_cast<QWidget*>(table) : box)->setFocus();
            // A selected row is drawn in the highlight: the second row
            // stays plain.
            table->selectRow(0);
            const QImage cells = table->viewport()->grab().toImage();
            const QImage header = table->horizontalHeader()->grab().toImage();
            QStringList faint;
            const auto check = [&faint](const QString& what, const QImage& image, const QRect& area) {
                const double ratio = netcalc::test::drawn_text_contrast(image, area.adjusted(2, 2, -2, -2));
                if (ratio < 4.5)
                    faint.append(u"%1 %2:1"_s.arg(what).arg(ratio, 0, 'f', 2));
            };
            const qreal scale = cells.devicePixelRatio();
            const auto pixels = [scale](const QRect& rect) {
                return QRect((rect.topLeft() * scale), rect.size() * scale);
            };
            for (int column = 0; column < 2; ++column) {
                check(u"cell %1"_s.arg(column), cells, pixels(table->visualRect(model.index(1, column))));
                const QHeaderView* captions = table->horizontalHeader();
                check(u"caption %1"_s.arg(column), header,
                    pixels(QRect(captions->sectionViewportPosition(column), 0, captions->sectionSize(column),
                        captions->height())));
            }
            QVERIFY2(faint.isEmpty(), qPrintable(faint.join(u"; "_s)));
        }
    }

    void every_input_shows_its_edge_data()
    {
        netcalc::test::add_rows_for_every_calculator_and_scheme(netcalc::test::every_window_name());
    }

    // WCAG asks 3:1 of what shows where an input is: on every side of an
    // empty box without the focus, some line of its outermost pixels (its
    // border, or its background where that stands out) against the window
    // around it; on every side of the box of an unchecked check box or
    // option button, some pixel of its outermost lines (a square box's
    // border, a round one's outline where it touches the side).
    void every_input_shows_its_edge()
    {
        QFETCH(QString, window);
        QFETCH(QPalette, palette);
        const QPalette desktop = QApplication::palette();
        const auto restore = qScopeGuard([&desktop] { QApplication::setPalette(desktop); });
        QApplication::setPalette(palette);
        netcalc::test::TestDesktop desktop_session;
        netcalc::Window* shown = desktop_session.show(window);
        QVERIFY(shown);
        QStringList faint;
        const auto check_sides = [&faint](const netcalc::Control& control, const QImage& image, int corner,
                                     bool whole_line) {
            const QColor around = control.widget()->parentWidget()->palette().color(QPalette::Window);
            for (int side = 0; side < 4; ++side) {
                double best = 1;
                for (const auto& line : netcalc::test::lines_along_side(image, side, 3, corner)) {
                    double line_contrast = whole_line ? 21 : 1;
                    for (const QColor& pixel : line) {
                        const double ratio = netcalc::test::contrast_ratio(pixel, around);
                        line_contrast = whole_line ? std::min(line_contrast, ratio) : std::max(line_contrast, ratio);
                    }
                    best = std::max(best, line_contrast);
                }
                if (best < 3)
                    faint.append(u"%1 side %2: %3:1"_s.arg(control.name()).arg(side).arg(best, 0, 'f', 2));
            }
        };
        for (const netcalc::Control& control : shown->controls()) {
            if (auto* box = qobject_cast<netcalc::TextBox*>(control.widget())) {
                if (!box->hasFrame() || box->isReadOnly())
                    continue;
                box->clear();
                box->clearFocus();
                check_sides(control, box->grab().toImage(), 4, true);
                continue;
            }
            auto* button = qobject_cast<QAbstractButton*>(control.widget());
            const bool check_box = control.kind() == netcalc::ControlKind::CheckBox;
            if (!button || button->isChecked()
                || (!check_box && control.kind() != netcalc::ControlKind::OptionButton))
                continue;
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect indicator = button->style()->subElementRect(
                check_box ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, button);
            check_sides(control, button->grab(indicator).toImage(), 0, false);
        }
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
