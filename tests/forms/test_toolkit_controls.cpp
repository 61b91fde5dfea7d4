#include "forms/control.h"
#include "forms/line_control.h"
#include "forms/multi_line_text_box.h"
#include "forms/simple_controls.h"
#include "forms/text_box.h"
#include "forms/virtual_key.h"
#include "tests/support/native_keys.h"
#include "tests/support/test_locale.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <limits>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using netcalc::Control;
using netcalc::ControlKind;

class TestToolkitControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void properties_by_name_ignore_case()
    {
        QWidget window;
        Control button(u"Command1"_s, ControlKind::CommandButton, new netcalc::CommandButton(&window));
        button.place({120, 2640, 1815, 375});
        QCOMPARE(button.property(u"left"), 120.0);
        QCOMPARE(button.property(u"WIDTH"), 1815.0);
        QVERIFY(button.set_property(u"Top", 3000));
        QCOMPARE(button.widget()->geometry(), QRect(8, 200, 121, 25));
        QVERIFY(button.set_property(u"fontsize", 12));
        QCOMPARE(button.widget()->font().pointSizeF(), 12.0);
    }

    void a_missing_property_fails_without_effect_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("property");
        QTest::newRow("button has no line end") << int(ControlKind::CommandButton) << u"X1"_s;
        QTest::newRow("scroll bar has no font") << int(ControlKind::HorizontalScrollBar) << u"FontSize"_s;
        QTest::newRow("picture has no font") << int(ControlKind::Picture) << u"FontSize"_s;
        QTest::newRow("line has no width") << int(ControlKind::Line) << u"Width"_s;
        QTest::newRow("no such property") << int(ControlKind::Label) << u"Colour"_s;
    }

    void a_missing_property_fails_without_effect()
    {
        QFETCH(int, kind);
        QFETCH(QString, property);
        QWidget window;
        QWidget* widget = ControlKind(kind) == ControlKind::Line
            ? static_cast<QWidget*>(new netcalc::LineControl(&window))
            : new QWidget(&window);
        Control control(u"c"_s, ControlKind(kind), widget);
        control.place({150, 150, 300, 300});
        control.place_line({150, 150, 300, 150});
        const QRect before = widget->geometry();
        const QFont font = widget->font();
        QVERIFY(!control.property(property));
        QVERIFY(!control.set_property(property, 45));
        QCOMPARE(widget->geometry(), before);
        QCOMPARE(widget->font(), font);
    }

    void unusable_values_are_rejected_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<double>("value");
        QTest::newRow("negative width") << u"Width"_s << -15.0;
        QTest::newRow("not a number") << u"Left"_s << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinite") << u"Top"_s << std::numeric_limits<double>::infinity();
        QTest::newRow("far off any screen") << u"Left"_s << 1e12;
        QTest::newRow("font of zero points") << u"FontSize"_s << 0.0;
    }

    void unusable_values_are_rejected()
    {
        QFETCH(QString, property);
        QFETCH(double, value);
        QWidget window;
        Control label(u"l"_s, ControlKind::Label, new netcalc::Label(&window));
        label.place({150, 150, 300, 300});
        QVERIFY(!label.set_property(property, value));
        QCOMPARE(label.property(property == u"FontSize" ? u"Left"_s : property).value_or(-1),
            property == u"Width" ? 300.0 : 150.0);
    }

    void a_line_spans_its_end_points()
    {
        QWidget window;
        auto* line = new netcalc::LineControl(&window);
        Control control(u"Line1"_s, ControlKind::Line, line);
        control.place_line({120, 5280, 6480, 5280});
        QCOMPARE(line->geometry(), QRect(QPoint(7, 351), QPoint(433, 353)));
        QVERIFY(line->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void key_press_can_discard_typed_characters_but_not_shortcuts()
    {
        QWidget window;
        auto* box = new netcalc::TextBox(&window);
        QList<char16_t> seen;
        box->set_key_filter([&seen](char16_t& key) {
            seen.append(key);
            if (key < u'0' || key > u'9')
                key = 0;
        });
        QTest::keyClicks(box, u"1a2-"_s);
        QCOMPARE(box->text(), u"12"_s);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier); // select all still works
        QCOMPARE(box->selectedText(), u"12"_s);
        QCOMPARE(seen, (QList<char16_t>{u'1', u'a', u'2', u'-'}));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(seen.last(), char16_t(8));

        // On an X display Delete comes with the text "\x7f". It types no
        // character, so the filter never sees it, and it deletes.
        box->setText(u"12"_s);
        box->setCursorPosition(0);
        QKeyEvent delete_key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, u"\x7f"_s);
        QApplication::sendEvent(box, &delete_key);
        QCOMPARE(seen.size(), 5);
        QCOMPARE(box->text(), u"2"_s);
    }

    // A filter's replacement is what the box takes, typed or committed by
    // an input method, after the folding.
    void key_press_takes_the_filters_replacement()
    {
        QWidget window;
        auto* box = new netcalc::TextBox(&window);
        box->set_input_folding([](QChar c) { return c == u'A' ? QChar(u'a') : c; });
        box->set_key_filter([](char16_t& key) {
            if (key == u'a')
                key = u'b';
        });
        QTest::keyClicks(box, u"aA1"_s);
        QCOMPARE(box->text(), u"bb1"_s);
        QInputMethodEvent committed;
        committed.setCommitString(u"Aa2"_s);
        QApplication::sendEvent(box, &committed);
        QCOMPARE(box->text(), u"bb1bb2"_s);
    }

    void key_up_reports_windows_key_codes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("code");
        QTest::newRow("full stop") << int(Qt::Key_Period) << int(Qt::NoModifier) << 190;
        QTest::newRow("full stop with shift") << int(Qt::Key_Period) << int(Qt::ShiftModifier) << 190;
        QTest::newRow("keypad decimal point") << int(Qt::Key_Period) << int(Qt::KeypadModifier) << 110;
        QTest::newRow("digit") << int(Qt::Key_7) << int(Qt::NoModifier) << 0x37;
        QTest::newRow("keypad digit") << int(Qt::Key_7) << int(Qt::KeypadModifier) << 0x67;
        QTest::newRow("letter") << int(Qt::Key_Q) << int(Qt::NoModifier) << 0x51;
    }

    void key_up_reports_windows_key_codes()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, code);
        QCOMPARE(netcalc::virtual_key_code(key, Qt::KeyboardModifiers(modifiers)), code);
    }

    void key_up_names_the_physical_key_data()
    {
        namespace keys = netcalc::test::native_keys;
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<quint32>("scan_code");
        QTest::addColumn<quint32>("native_key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        const int shift = Qt::ShiftModifier;
        const int keypad = Qt::KeypadModifier;
        const auto row = [](const char* name, int key, int modifiers, netcalc::test::NativeKey native,
                             const QString& text, int code) {
            QTest::newRow(name) << key << modifiers << native.scan_code << native.key << text << code;
        };
        row("full stop", Qt::Key_Period, 0, keys::full_stop, u"."_s, 190);
        row("shift makes it >", Qt::Key_Greater, shift, keys::full_stop_shifted, u">"_s, 190);
        row("with ctrl", Qt::Key_Period, Qt::ControlModifier, keys::full_stop, u""_s, 190);
        row("with alt", Qt::Key_Period, Qt::AltModifier, keys::full_stop, u"."_s, 190);
        row("a layout with the full stop on another key", Qt::Key_Period, shift, keys::full_stop_elsewhere,
            u"."_s, 190);
        // Windows names every key; under X11 only the full stop is told apart.
#ifdef Q_OS_WIN
        row("shifted comma types <", Qt::Key_Less, shift, keys::comma_shifted, u"<"_s, 0xbc);
#else
        row("shifted comma types <", Qt::Key_Less, shift, keys::comma_shifted, u"<"_s, 0);
#endif
        row("keypad decimal point", Qt::Key_Period, keypad, keys::keypad_point, u"."_s, 110);
        row("keypad point without num lock", Qt::Key_Delete, keypad, keys::keypad_delete, u""_s, 0x2e);
        row("no native key, full stop", Qt::Key_Period, shift, {}, u"."_s, 190);
        row("no native key, keypad point", Qt::Key_Period, keypad, {}, u"."_s, 110);
    }

    void key_up_names_the_physical_key()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(quint32, scan_code);
        QFETCH(quint32, native_key);
        QFETCH(QString, text);
        QFETCH(int, code);
        const QKeyEvent release(
            QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers), scan_code, native_key, 0, text);
        QCOMPARE(netcalc::virtual_key_code(release), code);
    }

    // The multi-line box's editor reports every text it is given; the box
    // itself raises Change only for a different one, as the single-line box
    // does.
    void change_is_raised_synchronously_only_for_a_different_text_data()
    {
        QTest::addColumn<bool>("multi_line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("again");
        QTest::newRow("text box") << false << u"1"_s << u"1"_s;
        QTest::newRow("multi-line box") << true << u" 0- 1\r\n 4"_s << u" 0- 1\r\n 4"_s;
    }

    void change_is_raised_synchronously_only_for_a_different_text()
    {
        QFETCH(bool, multi_line);
        QFETCH(QString, text);
        QFETCH(QString, again);
        QWidget window;
        std::unique_ptr<QSignalSpy> changes;
        std::function<void(const QString&)> set_text;
        if (multi_line) {
            auto* box = new netcalc::MultiLineTextBox(&window);
            changes = std::make_unique<QSignalSpy>(box, &QPlainTextEdit::textChanged);
            set_text = [box](const QString& t) { box->setText(t); };
        } else {
            auto* box = new netcalc::TextBox(&window);
            changes = std::make_unique<QSignalSpy>(box, &QLineEdit::textChanged);
            set_text = [box](const QString& t) { box->setText(t); };
        }
        set_text(text);
        QCOMPARE(changes->count(), 1);
        set_text(again);
        QCOMPARE(changes->count(), 1);
        set_text(QString());
        QCOMPARE(changes->count(), 2);
    }

    void multi_line_text_keeps_cr_lf()
    {
        QWidget window;
        auto* box = new netcalc::MultiLineTextBox(&window);
        box->setText(u" 0- 1\r\n 4- 5\r\n"_s);
        QCOMPARE(box->text(), u" 0- 1\r\n 4- 5\r\n"_s);
        QCOMPARE(box->blockCount(), 3); // the empty last line
    }
};

QTEST_MAIN(TestToolkitControls)
#include "test_toolkit_controls.moc"
