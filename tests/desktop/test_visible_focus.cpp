#include "tests/desktop/readability.h"
#include "tests/support/test_desktop.h"
#include "tests/support/test_locale.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QTest>
#include <map>

using namespace Qt::Literals::StringLiterals;

class TestVisibleFocus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    // Fusion is the program's own; the others are what a user may choose.
    void every_control_shows_it_has_the_focus_data()
    {
        netcalc::test::add_rows_for_every_style_and_window();
    }

    // A control that takes the focus looks different with it: a frame, a
    // caret or a mark. Tab would otherwise land somewhere unseen.
    void every_control_shows_it_has_the_focus()
    {
        QFETCH(QString, style);
        QFETCH(QString, window);
        QApplication::setStyle(QStyleFactory::create(style));
        netcalc::test::TestDesktop desktop;
        netcalc::Window* shown = desktop.show(window);
        QVERIFY(shown);
        std::vector<QWidget*> focusable;
        for (const netcalc::Control& control : shown->controls()) {
            QWidget* widget = control.widget();
            if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisible())
                focusable.push_back(widget);
        }
        QVERIFY(focusable.size() >= 2);
        // Each control as it looks without the focus, then with it, the
        // focus brought by the Tab key as a user brings it.
        std::map<QWidget*, QImage> without_focus;
        for (QWidget* widget : focusable) {
            if (!widget->hasFocus())
                without_focus[widget] = widget->grab().toImage();
        }
        QStringList unseen;
        QWidget* previous = QApplication::focusWidget();
        for (std::size_t step = 0; step <= focusable.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            if (previous && !without_focus.contains(previous))
                without_focus[previous] = previous->grab().toImage();
            previous = focused;
            const auto found = without_focus.find(focused);
            if (found != without_focus.end() && focused->grab().toImage() == found->second)
                unseen.append(focused->objectName());
        }
        unseen.removeDuplicates();
        QVERIFY2(unseen.isEmpty(), qPrintable(u"no sign of the focus on "_s + unseen.join(u", "_s)));
    }

    void focus_stands_out_by_three_to_one_data()
    {
        netcalc::test::add_rows_for_every_calculator_and_scheme(netcalc::test::every_window_name());
    }

    // WCAG asks 3:1 of a focus indicator against what it replaces: at
    // least a line across the control of its pixels change by that much
    // with the focus. An editable box's indicator is its caret, which
    // blinks. A control hidden or disabled as the window opens (the cancel
    // button until work runs long, the commands on a result not yet there)
    // takes the focus later, and is shown and enabled for its turn.
    void focus_stands_out_by_three_to_one()
    {
        QFETCH(QString, window);
        QFETCH(QPalette, palette);
        const QPalette desktop = QApplication::palette();
        QApplication::setPalette(palette);
        QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
        netcalc::test::TestDesktop desktop_session;
        netcalc::Window* shown = desktop_session.show(window);
        QVERIFY(shown);
        QStringList faint;
        for (const netcalc::Control& control : shown->controls()) {
            QWidget* widget = control.widget();
            const auto* line_box = qobject_cast<QLineEdit*>(widget);
            const auto* text_box = qobject_cast<QPlainTextEdit*>(widget);
            if (!(widget->focusPolicy() & Qt::TabFocus) || (line_box && !line_box->isReadOnly())
                || (text_box && !text_box->isReadOnly()))
                continue;
            const bool hidden = widget->isHidden();
            const bool disabled = !widget->isEnabled();
            widget->setVisible(true);
            widget->setEnabled(true);
            shown->setFocus(Qt::OtherFocusReason);
            const QImage without = widget->grab().toImage();
            widget->setFocus(Qt::TabFocusReason);
            const QImage with = widget->grab().toImage();
            if (!widget->hasFocus())
                faint.append(control.name() + u": takes no focus"_s);
            widget->setEnabled(!disabled);
            widget->setVisible(!hidden);
            int changed = 0;
            for (int y = 0; y < with.height(); ++y) {
                for (int x = 0; x < with.width(); ++x)
                    changed += netcalc::test::contrast_ratio(with.pixelColor(x, y), without.pixelColor(x, y)) >= 3;
            }
            if (changed < std::min(with.width(), with.height()))
                faint.append(u"%1: %2 pixels change by 3:1"_s.arg(control.name()).arg(changed));
        }
        QApplication::setPalette(desktop);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(u"; "_s)));
    }
};

QTEST_MAIN(TestVisibleFocus)
#include "test_visible_focus.moc"
