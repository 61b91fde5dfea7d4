#include "calculators/decimal/decimal_names.h"
#include "calculators/window_names.h"
#include "forms/text_box.h"
#include "tests/support/test_desktop.h"
#include "tests/support/test_locale.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using ipv4::TextBox;

namespace {

TextBox* box(ipv4::Window* window, int index)
{
    return window->find<TextBox>(ipv4::element_name(ipv4::decimal_names::octets, index));
}

QStringList texts(ipv4::Window* window)
{
    QStringList result;
    for (int i = 0; i < ipv4::decimal_names::octet_count; ++i)
        result << box(window, i)->text();
    return result;
}

} // namespace

// The decimal converter's four octet boxes; the wildcard checker's eight
// behave the same way.
class TestOctetEntryBoxes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ipv4::test::pin_locale(); }

    void the_first_box_has_the_focus_with_its_text_selected()
    {
        ipv4::test::TestDesktop desktop;
        ipv4::Window* window = desktop.show(ipv4::window_names::decimal);
        QTRY_COMPARE(QApplication::focusWidget(), box(window, 0));
        QCOMPARE(box(window, 0)->selectedText(), u"172"_s);
    }

    void typing_an_address_with_full_stops_moves_from_box_to_box()
    {
        ipv4::test::TestDesktop desktop;
        ipv4::Window* window = desktop.show(ipv4::window_names::decimal);
        QTRY_COMPARE(QApplication::focusWidget(), box(window, 0));
        ipv4::test::type_keys(u"10.1.2.3"_s);
        QCOMPARE(texts(window), (QStringList{u"10"_s, u"1"_s, u"2"_s, u"3"_s}));
        QCOMPARE(QApplication::focusWidget(), box(window, 3));

        // The last box leads back to the first, which selects its text.
        QTest::keyClick(box(window, 3), Qt::Key_Period);
        QCOMPARE(box(window, 3)->text(), u"3"_s);
        QCOMPARE(QApplication::focusWidget(), box(window, 0));
        QCOMPARE(box(window, 0)->selectedText(), u"10"_s);
    }

    void the_keypad_decimal_point_stays_in_the_box()
    {
        ipv4::test::TestDesktop desktop;
        ipv4::Window* window = desktop.show(ipv4::window_names::decimal);
        QTRY_COMPARE(QApplication::focusWidget(), box(window, 0));
        QTest::keyClick(box(window, 0), Qt::Key_End);
        QTest::keyClick(box(window, 0), Qt::Key_Period, Qt::KeypadModifier, 0);
        QCOMPARE(box(window, 0)->text(), u"172."_s);
        QCOMPARE(QApplication::focusWidget(), box(window, 0));
    }

    void a_full_stop_inside_the_text_removes_the_last_character()
    {
        ipv4::test::TestDesktop desktop;
        ipv4::Window* window = desktop.show(ipv4::window_names::decimal);
        QTRY_COMPARE(QApplication::focusWidget(), box(window, 0));
        box(window, 0)->setText(u"12"_s);
        box(window, 0)->setCursorPosition(1);
        QTest::keyClick(box(window, 0), Qt::Key_Period);
        QCOMPARE(box(window, 0)->text(), u"1."_s);
        QCOMPARE(QApplication::focusWidget(), box(window, 1));
    }

    void a_full_stop_in_an_empty_box_still_moves_on()
    {
        ipv4::test::TestDesktop desktop;
        ipv4::Window* window = desktop.show(ipv4::window_names::decimal);
        QTRY_COMPARE(QApplication::focusWidget(), box(window, 0));
        box(window, 0)->clear();
        // A release of the full-stop key that typed nothing.
        QTest::keyRelease(box(window, 0), Qt::Key_Period);
        QCOMPARE(box(window, 0)->text(), QString());
        QCOMPARE(QApplication::focusWidget(), box(window, 1));
    }

    void tab_into_a_box_selects_its_whole_text()
    {
        ipv4::test::TestDesktop desktop;
        ipv4::Window* window = desktop.show(ipv4::window_names::decimal);
        QTRY_COMPARE(QApplication::focusWidget(), box(window, 0));
        QTest::keyClick(box(window, 0), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box(window, 1));
        QCOMPARE(box(window, 1)->selectedText(), u"16"_s);
    }
};

QTEST_MAIN(TestOctetEntryBoxes)
#include "test_octet_entry_boxes.moc"
