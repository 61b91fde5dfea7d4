#include "tests/support/test_desktop.h"
#include "tests/support/test_locale.h"

#include <QApplication>
#include <QImage>
#include <QStyleFactory>
#include <QTest>
#include <map>

using namespace Qt::Literals::StringLiterals;

class TestVisibleFocus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ipv4::test::pin_locale(); }

    // Fusion is the program's own; the others are what a user may choose.
    void every_control_shows_it_has_the_focus_data()
    {
        ipv4::test::add_rows_for_every_style_and_window();
    }

    // A control that takes the focus looks different with it: a frame, a
    // caret or a mark. Tab would otherwise land somewhere unseen.
    void every_control_shows_it_has_the_focus()
    {
        QFETCH(QString, style);
        QFETCH(QString, window);
        QApplication::setStyle(QStyleFactory::create(style));
        ipv4::test::TestDesktop desktop;
        ipv4::Window* shown = desktop.show(window);
        QVERIFY(shown);
        std::vector<QWidget*> focusable;
        for (const ipv4::Control& control : shown->controls()) {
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
};

QTEST_MAIN(TestVisibleFocus)
#include "test_visible_focus.moc"
