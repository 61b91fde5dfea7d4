#include "calculators/decimal/decimal_design.h"
#include "calculators/window_names.h"
#include "forms/control.h"
#include "tests/support/test_desktop.h"
#include "tests/support/test_locale.h"

#include <QTest>
#include <cmath>

using namespace Qt::Literals::StringLiterals;
using netcalc::Control;
using netcalc::ControlProperty;
using netcalc::Window;

namespace {

// What a control looks like on screen, to compare before and after.
struct Appearance {
    QRect geometry;
    qreal points;
    bool operator==(const Appearance&) const = default;
};

std::vector<Appearance> appearance_of(Window& window)
{
    std::vector<Appearance> result;
    for (const Control& control : window.controls())
        result.push_back({control.widget()->geometry(), control.widget()->font().pointSizeF()});
    return result;
}

void resize_and_wait(Window& window, QSize size)
{
    window.resize(size);
    QTRY_COMPARE(window.size(), size);
}

int pixels(double twips) { return int(std::lround(twips / 15.0)); }

} // namespace

class TestProportionalLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void windows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("controls");
        QTest::newRow("menu") << netcalc::window_names::menu << 12;
        QTest::newRow("decimal converter") << netcalc::window_names::decimal << 17;
    }

    void first_display_keeps_the_design_with_whole_font_sizes_data() { windows_data(); }
    void first_display_keeps_the_design_with_whole_font_sizes()
    {
        QFETCH(QString, name);
        QFETCH(int, controls);
        netcalc::test::TestDesktop desktop;
        Window* window = desktop.show(name);
        QVERIFY(window);
        QCOMPARE(int(window->controls().size()), controls);
        QCOMPARE(int(window->layout_record().entries.size()), controls);
        for (Control& control : window->controls()) {
            if (control.has(ControlProperty::FontSize)) {
                const qreal points = control.widget()->font().pointSizeF();
                QCOMPARE(points, std::nearbyint(points));
            }
        }
    }

    void decimal_window_first_display()
    {
        netcalc::test::TestDesktop desktop;
        Window* window = desktop.show(netcalc::window_names::decimal);
        QCOMPARE(window->size(), QSize(428, 335));
        // 14.25 pt shows as 14 pt, 13.5 pt as 14 pt.
        QCOMPARE(window->control(u"ipadd1(0)")->widget()->font().pointSizeF(), 14.0);
        QCOMPARE(window->control(u"Label1(0)")->widget()->font().pointSizeF(), 14.0);
        QCOMPARE(window->control(u"ipadd1(0)")->widget()->geometry(), QRect(136, 24, 57, 33));
    }

    void twice_as_wide_scales_only_horizontal_quantities()
    {
        netcalc::test::TestDesktop desktop;
        Window* window = desktop.show(netcalc::window_names::decimal);
        const auto before = appearance_of(*window);
        resize_and_wait(*window, {856, 335});

        // Twice the designed figures, in twips and in pixels; a line's row
        // holds its end points.
        const auto table = netcalc::decimal_controls();
        QCOMPARE(table.size(), window->controls().size());
        for (std::size_t i = 0; i < table.size(); ++i) {
            const Control& control = window->controls()[i];
            const netcalc::ControlSpec& spec = table[i];
            QCOMPARE(control.name(), spec.full_name());
            const QRect now = control.widget()->geometry();
            if (control.kind() == netcalc::ControlKind::Line) {
                QCOMPARE(control.property(ControlProperty::X1).value(), 2.0 * spec.left);
                QCOMPARE(control.property(ControlProperty::X2).value(), 2.0 * spec.width);
                QCOMPARE(control.property(ControlProperty::Y1), control.property(ControlProperty::Y2));
                continue;
            }
            QCOMPARE(control.property(ControlProperty::Left).value(), 2.0 * spec.left);
            QCOMPARE(now.left(), pixels(2.0 * spec.left));
            QCOMPARE(now.right() + 1, pixels(2.0 * (spec.left + spec.width)));
            QCOMPARE(now.top(), before[i].geometry.top());
            QCOMPARE(now.height(), before[i].geometry.height());
            QCOMPARE(control.widget()->font().pointSizeF(), before[i].points);
        }
        QCOMPARE(window->control(u"ipadd1(1)")->widget()->geometry(), QRect(400, 24, 114, 33));
    }

    void half_as_high_scales_tops_heights_and_fonts()
    {
        netcalc::test::TestDesktop desktop;
        Window* window = desktop.show(netcalc::window_names::decimal);
        resize_and_wait(*window, {428, 167});
        const double ratio = 167 * 15.0 / 5025.0;

        const QRect box = window->control(u"decin")->widget()->geometry();
        QCOMPARE(box.left(), pixels(2520));
        QCOMPARE(box.width(), pixels(2895));
        QCOMPARE(box.top(), pixels(1920 * ratio));
        QCOMPARE(box.bottom() + 1, pixels((1920 + 495) * ratio));
        // The font follows the smaller ratio: 14 pt becomes about 7 pt.
        QCOMPARE(window->control(u"decin")->widget()->font().pointSizeF(), 14 * ratio);
        const Control* line = window->control(u"Line2");
        QCOMPARE(line->property(ControlProperty::Y1).value(), 4560 * ratio);
        QCOMPARE(line->property(ControlProperty::X2).value(), 6480.0);
    }

    void one_and_a_half_both_ways_makes_fourteen_points_twenty_one()
    {
        netcalc::test::TestDesktop desktop;
        Window* window = desktop.show(netcalc::window_names::decimal);
        // 335 × 1.5 is no whole pixel: the height ratio comes out a shade
        // under 1.5, so the font lands a shade under 21 points.
        resize_and_wait(*window, {642, 503});
        const qreal points = window->control(u"ipadd1(0)")->widget()->font().pointSizeF();
        QVERIFY2(std::abs(points - 21.0) < 0.05, qPrintable(QString::number(points)));
        QCOMPARE(window->control(u"ipadd1(0)")->widget()->geometry().left(), pixels(2040 * 1.5));
    }

    void resizing_back_restores_the_design_exactly_data() { windows_data(); }
    void resizing_back_restores_the_design_exactly()
    {
        QFETCH(QString, name);
        netcalc::test::TestDesktop desktop;
        Window* window = desktop.show(name);
        const QSize design = window->size();
        const auto before = appearance_of(*window);
        for (const QSize size : {QSize(1, 1), QSize(4000, 3000),
                 QSize(design.width() * 3 / 2, design.height() / 3), QSize(257, 811)}) {
            resize_and_wait(*window, size);
        }
        resize_and_wait(*window, design);
        QVERIFY(appearance_of(*window) == before);
    }

    // A minimised window gets whatever size the platform gives it, and the
    // layout follows; restoring recomputes every control from the record.
    // The offscreen platform resizes nothing on its own, so the test gives
    // the minimised window a size the way a window manager does.
    void minimise_and_restore_keeps_the_layout()
    {
        netcalc::test::TestDesktop desktop;
        Window* window = desktop.show(netcalc::window_names::menu);
        resize_and_wait(*window, {500, 300});
        const auto before = appearance_of(*window);

        window->showMinimized();
        resize_and_wait(*window, {160, 1});
        QVERIFY(window->isMinimized());
        QVERIFY(appearance_of(*window) != before);

        window->showNormal();
        resize_and_wait(*window, {500, 300});
        QVERIFY(!window->isMinimized());
        QVERIFY(appearance_of(*window) == before);
    }
};

QTEST_MAIN(TestProportionalLayout)
#include "test_proportional_layout.moc"
