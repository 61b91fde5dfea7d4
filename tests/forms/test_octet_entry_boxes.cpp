#include "calculators/decimal/decimal_names.h"
#include "calculators/mask_checker/mask_checker_names.h"
#include "calculators/subnet/subnetter_names.h"
#include "calculators/window_names.h"
#include "forms/text_box.h"
#include "tests/support/native_keys.h"
#include "tests/support/test_desktop.h"
#include "tests/support/test_locale.h"

#include <QKeyEvent>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using netcalc::TextBox;

namespace {

TextBox* box(netcalc::Window* window, int index)
{
    return window->find<TextBox>(netcalc::element_name(netcalc::decimal_names::octets, index));
}

QStringList texts(netcalc::Window* window)
{
    QStringList result;
    for (int i = 0; i < netcalc::decimal_names::octet_count; ++i)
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
    void initTestCase() { netcalc::test::pin_locale(); }

    void the_first_box_has_the_focus_with_its_text_selected()
    {
        netcalc::test::TestDesktop desktop;
        netcalc::Window* window = desktop.show(netcalc::window_names::decimal);
        QTRY_COMPARE(QApplication::focusWidget(), box(window, 0));
        QCOMPARE(box(window, 0)->selectedText(), u"172"_s);
    }

    void typing_an_address_with_full_stops_moves_from_box_to_box()
    {
        netcalc::test::TestDesktop desktop;
        netcalc::Window* window = desktop.show(netcalc::window_names::decimal);
        QTRY_COMPARE(QApplication::focusWidget(), box(window, 0));
        netcalc::test::type_keys(u"10.1.2.3"_s);
        QCOMPARE(texts(window), (QStringList{u"10"_s, u"1"_s, u"2"_s, u"3"_s}));
        QCOMPARE(QApplication::focusWidget(), box(window, 3));

        // The last box leads back to the first, which selects its text.
        QTest::keyClick(box(window, 3), Qt::Key_Period);
        QCOMPARE(box(window, 3)->text(), u"3"_s);
        QCOMPARE(QApplication::focusWidget(), box(window, 0));
        QCOMPARE(box(window, 0)->selectedText(), u"10"_s);
    }

    // Shift down, the full-stop key down and up, Shift up, as the platform
    // reports them: the key types ">", which must not stay, and the focus
    // moves on.
    void the_full_stop_key_with_shift_moves_on()
    {
        namespace keys = netcalc::test::native_keys;
        netcalc::test::TestDesktop desktop;
        netcalc::Window* window = desktop.show(netcalc::window_names::decimal);
        QTRY_COMPARE(QApplication::focusWidget(), box(window, 0));
        TextBox* first = box(window, 0);
        QTest::keyClick(first, Qt::Key_End);
        const auto send = [first](QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                              netcalc::test::NativeKey native, const QString& text) {
            QKeyEvent event(type, key, modifiers, native.scan_code, native.key, 0, text);
            QApplication::sendEvent(first, &event);
        };
        send(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, keys::left_shift, {});
        send(QEvent::KeyPress, Qt::Key_Greater, Qt::ShiftModifier, keys::full_stop_shifted, u">"_s);
        send(QEvent::KeyRelease, Qt::Key_Greater, Qt::ShiftModifier, keys::full_stop_shifted, u">"_s);
        send(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, keys::left_shift, {});
        QCOMPARE(first->text(), u"172"_s);
        QCOMPARE(QApplication::focusWidget(), box(window, 1));
        QCOMPARE(box(window, 1)->selectedText(), u"16"_s);
    }

    void full_width_keys_type_as_an_input_method_commits_them_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("texts");
        namespace windows = netcalc::window_names;
        const QStringList address{u"10"_s, u"1"_s, u"2"_s, u"3"_s};
        QTest::newRow("decimal converter, full-width digits and full stops")
            << windows::decimal << netcalc::decimal_names::octets.toString() << netcalc::decimal_names::octet_count
            << u"１０。１。２。３"_s << address;
        QTest::newRow("subnet calculator, ideographic full stops")
            << windows::subnetter << netcalc::subnetter_names::address.toString() << 4 << u"10。1。2。3"_s
            << address;
        QTest::newRow("subnet calculator, full-width full stops")
            << windows::subnetter << netcalc::subnetter_names::address.toString() << 4 << u"10．1．2．3"_s
            << address;
    }

    // On-screen keyboards, remote desktops and xdotool deliver a full-width
    // character as a key press whose text it is, with no input method's
    // commit: it is folded and moves on as the same commit would.
    void full_width_keys_type_as_an_input_method_commits_them()
    {
        QFETCH(QString, window);
        QFETCH(QString, boxes);
        QFETCH(int, count);
        QFETCH(QString, typed);
        QFETCH(QStringList, texts);
        netcalc::test::TestDesktop desktop;
        netcalc::Window* shown = desktop.show(window);
        TextBox* first = shown->find<TextBox>(netcalc::element_name(boxes, 0));
        QVERIFY(first);
        first->setFocus(Qt::TabFocusReason);
        netcalc::test::type_keys(typed);
        QStringList shown_texts;
        for (int i = 0; i < count; ++i)
            shown_texts << shown->find<TextBox>(netcalc::element_name(boxes, i))->text();
        QCOMPARE(shown_texts, texts);
        QCOMPARE(QApplication::focusWidget(), shown->find<TextBox>(netcalc::element_name(boxes, count - 1)));
    }

    void the_keypad_decimal_point_stays_in_the_box()
    {
        netcalc::test::TestDesktop desktop;
        netcalc::Window* window = desktop.show(netcalc::window_names::decimal);
        QTRY_COMPARE(QApplication::focusWidget(), box(window, 0));
        QTest::keyClick(box(window, 0), Qt::Key_End);
        QTest::keyClick(box(window, 0), Qt::Key_Period, Qt::KeypadModifier, 0);
        QCOMPARE(box(window, 0)->text(), u"172."_s);
        QCOMPARE(QApplication::focusWidget(), box(window, 0));
    }

    void a_full_stop_inside_the_text_removes_the_last_character()
    {
        netcalc::test::TestDesktop desktop;
        netcalc::Window* window = desktop.show(netcalc::window_names::decimal);
        QTRY_COMPARE(QApplication::focusWidget(), box(window, 0));
        box(window, 0)->setText(u"12"_s);
        box(window, 0)->setCursorPosition(1);
        QTest::keyClick(box(window, 0), Qt::Key_Period);
        QCOMPARE(box(window, 0)->text(), u"1."_s);
        QCOMPARE(QApplication::focusWidget(), box(window, 1));
    }

    void a_full_stop_in_an_empty_box_still_moves_on()
    {
        netcalc::test::TestDesktop desktop;
        netcalc::Window* window = desktop.show(netcalc::window_names::decimal);
        QTRY_COMPARE(QApplication::focusWidget(), box(window, 0));
        box(window, 0)->clear();
        // A release of the full-stop key that typed nothing.
        QTest::keyRelease(box(window, 0), Qt::Key_Period);
        QCOMPARE(box(window, 0)->text(), QString());
        QCOMPARE(QApplication::focusWidget(), box(window, 1));
    }

    void coming_back_to_the_window_keeps_the_selection_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::newRow("decimal converter")
            << netcalc::window_names::decimal << netcalc::element_name(netcalc::decimal_names::octets, 2);
        QTest::newRow("wildcard checker")
            << netcalc::window_names::mask_checker << netcalc::element_name(netcalc::mask_checker_names::octets, 5);
        QTest::newRow("subnet calculator")
            << netcalc::window_names::subnetter << netcalc::element_name(netcalc::subnetter_names::address, 1);
    }

    // Switching to another program and back re-activates the window; the
    // next digit must go after the caret, not replace the octet.
    void coming_back_to_the_window_keeps_the_selection()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        netcalc::test::TestDesktop desktop;
        netcalc::Window* shown = desktop.show(window);
        auto* target = shown->find<TextBox>(box);
        QTest::mouseClick(target, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), target);
        target->setText(u"12"_s);
        target->setCursorPosition(2);

        QWidget other_program;
        other_program.show();
        other_program.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other_program));
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown));

        QCOMPARE(QApplication::focusWidget(), target);
        QVERIFY2(!target->hasSelectedText(), qPrintable(target->selectedText()));
        QTest::keyClick(target, Qt::Key_3);
        QCOMPARE(target->text(), u"123"_s);
    }

    // Input methods that honour hints offer digits and the full stop in
    // every box that takes an address or its number.
    void address_boxes_ask_input_methods_for_a_number_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        namespace windows = netcalc::window_names;
        for (int i = 0; i < 4; ++i)
            QTest::addRow("subnet calculator %d", i)
                << windows::subnetter << netcalc::element_name(netcalc::subnetter_names::address, i);
        for (int i = 0; i < netcalc::mask_checker_names::octet_count; ++i)
            QTest::addRow("wildcard checker %d", i)
                << windows::mask_checker << netcalc::element_name(netcalc::mask_checker_names::octets, i);
        for (int i = 0; i < netcalc::decimal_names::octet_count; ++i)
            QTest::addRow("decimal converter %d", i)
                << windows::decimal << netcalc::element_name(netcalc::decimal_names::octets, i);
        QTest::newRow("decimal number") << windows::decimal << netcalc::decimal_names::decimal_input.toString();
    }

    void address_boxes_ask_input_methods_for_a_number()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        netcalc::test::TestDesktop desktop;
        auto* target = desktop.show(window)->find<TextBox>(box);
        QVERIFY(target);
        QCOMPARE(target->inputMethodHints(), Qt::ImhFormattedNumbersOnly);
    }

    void a_held_full_stop_moves_on_only_when_released()
    {
        netcalc::test::TestDesktop desktop;
        netcalc::Window* window = desktop.show(netcalc::window_names::decimal);
        QTRY_COMPARE(QApplication::focusWidget(), box(window, 0));
        TextBox* first = box(window, 0);
        first->setCursorPosition(int(first->text().size()));
        // While the key is held, X sends its release and press again, both
        // marked as repeats; only the last release is the key coming up.
        const auto send = [first](QEvent::Type type, bool repeat) {
            QKeyEvent event(type, Qt::Key_Period, Qt::NoModifier, u"."_s, repeat);
            QApplication::sendEvent(first, &event);
        };
        send(QEvent::KeyPress, false);
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
        QCOMPARE(first->text(), u"172.."_s);
        QCOMPARE(QApplication::focusWidget(), first);
        send(QEvent::KeyRelease, false);
        QCOMPARE(first->text(), u"172."_s);
        QCOMPARE(QApplication::focusWidget(), box(window, 1));
    }

    void tab_into_a_box_selects_its_whole_text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("designed text") << u"16"_s;
        QTest::newRow("more than three characters") << u"16.25"_s;
    }

    void tab_into_a_box_selects_its_whole_text()
    {
        QFETCH(QString, text);
        netcalc::test::TestDesktop desktop;
        netcalc::Window* window = desktop.show(netcalc::window_names::decimal);
        QTRY_COMPARE(QApplication::focusWidget(), box(window, 0));
        box(window, 1)->setText(text);
        QTest::keyClick(box(window, 0), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box(window, 1));
        QCOMPARE(box(window, 1)->selectedText(), text);
    }
};

QTEST_MAIN(TestOctetEntryBoxes)
#include "test_octet_entry_boxes.moc"
