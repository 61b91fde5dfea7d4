#include "calculators/subnet/subnetter_design.h"
#include "forms/control.h"
#include "forms/multi_line_text_box.h"
#include "forms/simple_controls.h"
#include "forms/text_box.h"
#include "tests/calculators/subnet/subnetter_fixture.h"
#include "tests/support/input_method.h"
#include "tests/support/test_locale.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using netcalc::test::Subnetter;
namespace names = netcalc::window_names;
namespace controls = netcalc::subnetter_names;

namespace {

// Expected texts of named controls, checked one by one so that a failure
// names the control.
using Shown = QList<std::pair<QString, QString>>;

// The sizes of the window's control arrays.
constexpr int octets = 4;
// Subnet bits, number of subnets, number of hosts and host bits, in the order of the index.
constexpr int figures = 4;

// A failed QVERIFY2 returns from this function alone: the test is marked as failed, but the caller
// goes on with its next line.
void expect(const Subnetter& subnetter, const Shown& expected)
{
    for (const auto& [name, text] : expected) {
        const QString actual = subnetter.shown(name);
        // The three texts are filled in together, so a percent sign inside a shown text is not
        // taken for another placeholder.
        QVERIFY2(actual == text, qPrintable(u"%1 shows \"%2\", not \"%3\""_s.arg(name, actual, text)));
    }
}

} // namespace

class TestSubnetterWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void opened_from_the_menu_shows_the_first_display()
    {
        Subnetter subnetter;
        netcalc::SubnetterWindow* window = subnetter.window();
        QVERIFY(window);
        QCOMPARE(subnetter.desktop.windows.loaded_names(), QStringList{names::subnetter});
        QCOMPARE(window->windowTitle(),
            u"Parcelo v1.2              --- 子网掩码计算器 ---         ipv4-toolkit"_s);
        QCOMPARE(int(window->controls().size()), 62);
        QCOMPARE(window->class_octets(), qint16(1));
        QCOMPARE(subnetter.mask_length()->value(), 16);
        QCOMPARE(QApplication::focusWidget(), subnetter.address(0));
        expect(subnetter,
            {
                {u"sub_class"_s, QString()},
                {u"lbl_mask_bits"_s, u"16"_s},
                {u"lbl_subnet_mask"_s, u"255.255.0.0"_s},
                {u"lbl_bonus2"_s, u"255.255.0.0"_s},
                {u"lbl_info(0)"_s, u"8"_s},
                {u"lbl_info(1)"_s, u"256"_s},
                {u"lbl_info(2)"_s, u"65534"_s},
                {u"lbl_info(3)"_s, u"16"_s},
                {u"lbl_sub2"_s, u"无效子网 - 全为1"_s},
                {u"sub_host_bin(0)"_s, QString()},
                {u"sub_mask_bin(1)"_s, u"11111111"_s},
                {u"sub_mask_bin(2)"_s, u"00000000"_s},
                {u"txt_act_subnet(3)"_s, u"00000000"_s},
                {u"txt_broad_bin(2)"_s, u"11111111"_s},
                {u"lbl_the_subnet"_s, u"0.0.0.0"_s},
                {u"lbl_bonus"_s, u"0.0.0.0"_s},
                {u"lbl_the_broad"_s, u"0.0.255.255"_s},
                {u"txt_hosts"_s, u"0.0.0.1  到 0.0.255.254"_s},
                {u"Label5"_s, u"作者: ipv4-toolkit    汉化: ipv4-toolkit"_s},
            });
    }

    // The mask length changes when the number of class octets does, to 8 bits for each octet: 192
    // goes from 1 to 3 octets and so to 24. Captions and octets are separate, as 127 has its own
    // caption but counts 2 octets, and 240 counts 3.
    void typing_into_box_0_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("class_octets");
        QTest::addColumn<int>("mask_length");
        QTest::addColumn<QString>("bits");
        // Class A keeps the starting class, so the mask stays at 16.
        QTest::newRow("1") << u"1"_s << u"1"_s << u"A 类地址"_s << 1 << 16 << u"00000001"_s;
        QTest::newRow("19") << u"19"_s << u"19"_s << u"A 类地址"_s << 1 << 16 << u"00010011"_s;
        QTest::newRow("192") << u"192"_s << u"192"_s << u"C 类地址"_s << 3 << 24 << u"11000000"_s;
        QTest::newRow("172") << u"172"_s << u"172"_s << u"B 类地址"_s << 2 << 16 << u"10101100"_s;
        QTest::newRow("127") << u"127"_s << u"127"_s << u"回环地址"_s << 2 << 16 << u"01111111"_s;
        QTest::newRow("240") << u"240"_s << u"240"_s << u"无效的 IP 地址"_s << 3 << 24 << u"11110000"_s;
        QTest::newRow("300 becomes 255")
            << u"300"_s << u"255"_s << u"无效的 IP 地址"_s << 3 << 24 << u"11111111"_s;
        QTest::newRow("leading zeros stay")
            << u"007"_s << u"007"_s << u"A 类地址"_s << 1 << 16 << u"00000111"_s;
        QTest::newRow("letters, blank and sign discarded")
            << u"1a -x2"_s << u"12"_s << u"A 类地址"_s << 1 << 16 << u"00001100"_s;
        QTest::newRow("enter discarded")
            << u"17\r2"_s << u"172"_s << u"B 类地址"_s << 2 << 16 << u"10101100"_s;
        // The third digit makes it class C with mask length 24. Deleting it returns to class A,
        // and this change sets 8, not the 16 of a new window.
        QTest::newRow("backspace works") << u"192\b"_s << u"19"_s << u"A 类地址"_s << 1 << 8 << u"00010011"_s;
        // Here the class never leaves A, so the 16 stays. The emptied box counts as 0 and now
        // shows its bits, unlike a box that was never touched.
        QTest::newRow("every digit deleted")
            << u"19\b\b"_s << QString() << u"A 类地址"_s << 1 << 16 << u"00000000"_s;
        // Full-width digits, as an input method's full-width mode types them.
        QTest::newRow("full-width digits shown in ASCII")
            << u"１９２"_s << u"192"_s << u"C 类地址"_s << 3 << 24 << u"11000000"_s;
        QTest::newRow("Chinese discarded") << u"１7一２"_s << u"172"_s << u"B 类地址"_s << 2 << 16 << u"10101100"_s;
    }

    void typing_into_box_0()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        QFETCH(int, class_octets);
        QFETCH(int, mask_length);
        QFETCH(QString, bits);
        Subnetter subnetter;
        netcalc::test::type_keys(keys);
        QCOMPARE(subnetter.address(0)->text(), text);
        QCOMPARE(subnetter.shown(u"sub_class"_s), caption);
        QCOMPARE(int(subnetter.window()->class_octets()), class_octets);
        QCOMPARE(subnetter.mask_length()->value(), mask_length);
        QCOMPARE(subnetter.shown(u"lbl_mask_bits"_s), QString::number(mask_length));
        QCOMPARE(subnetter.shown(u"sub_host_bin(0)"_s), bits);
    }

    void the_mask_follows_the_class_key_by_key()
    {
        Subnetter subnetter;
        QList<int> lengths;
        for (const QChar key : u"192"_s) {
            QTest::keyClick(subnetter.address(0), key.toLatin1());
            lengths.append(subnetter.mask_length()->value());
        }
        // The values 1 and 19 are class A like the start, so the mask moves at the third digit
        // only.
        QCOMPARE(lengths, (QList<int>{16, 16, 24}));
        QCOMPARE(subnetter.shown(u"lbl_subnet_mask"_s), u"255.255.255.0"_s);
        // Mask length 24 equals the 24 network bits of class C, which leaves no subnet bits.
        QCOMPARE(subnetter.shown(u"lbl_info(0)"_s), u"0"_s);

        // Typed over its selection, 200 passes through class A: the mask
        // drops to 8 at the first digit and is back at 24 after the third.
        subnetter.mask_length()->setValue(26);
        // Box 0 still has the focus from the typing, and setting it again would do nothing. Going
        // through box 1 makes box 0 gain the focus anew and select its text.
        subnetter.address(1)->setFocus(Qt::TabFocusReason);
        subnetter.address(0)->setFocus(Qt::TabFocusReason);
        QCOMPARE(subnetter.address(0)->selectedText(), u"192"_s);
        lengths.clear();
        for (const QChar key : u"200"_s) {
            QTest::keyClick(subnetter.address(0), key.toLatin1());
            lengths.append(subnetter.mask_length()->value());
        }
        // The 26 set before is not restored: the return to class C sets the length of the class.
        QCOMPARE(lengths, (QList<int>{8, 8, 24}));
    }

    void a_new_first_octet_in_the_same_class_keeps_the_mask()
    {
        Subnetter subnetter;
        subnetter.enter(u"192.168.10.77"_s, 26);
        // The text is replaced in one change, so the value goes from 192 straight to 200 without
        // the class A values that typing passes through. The octet count stays 3 and the mask is
        // left alone.
        subnetter.address(0)->setText(u"200"_s);
        QCOMPARE(subnetter.mask_length()->value(), 26);
        QCOMPARE(subnetter.shown(u"lbl_the_subnet"_s), u"200.168.10.64"_s);
    }

    void a_typed_address_shows_its_subnet()
    {
        Subnetter subnetter;
        netcalc::test::type_keys(u"192.168.10.77"_s);
        QCOMPARE(subnetter.address_text(), u"192.168.10.77"_s);
        // The keyboard moves the scroll bar too.
        subnetter.mask_length()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(subnetter.mask_length(), Qt::Key_Right);
        QTest::keyClick(subnetter.mask_length(), Qt::Key_Right);
        QCOMPARE(subnetter.mask_length()->value(), 26);
        expect(subnetter,
            {
                {u"lbl_mask_bits"_s, u"26"_s},
                {u"lbl_subnet_mask"_s, u"255.255.255.192"_s},
                {u"lbl_bonus2"_s, u"255.255.255.192"_s},
                {u"lbl_info(0)"_s, u"2"_s},
                {u"lbl_info(1)"_s, u"4"_s},
                {u"lbl_info(2)"_s, u"62"_s},
                {u"lbl_info(3)"_s, u"6"_s},
                {u"lbl_sub2"_s, u"Subnetting"_s},
                {u"sub_host_bin(3)"_s, u"01001101"_s},
                {u"sub_mask_bin(3)"_s, u"11000000"_s},
                {u"txt_act_subnet(0)"_s, u"11000000"_s},
                {u"txt_act_subnet(1)"_s, u"10101000"_s},
                {u"txt_act_subnet(2)"_s, u"00001010"_s},
                {u"txt_act_subnet(3)"_s, u"01000000"_s},
                {u"txt_broad_bin(3)"_s, u"01111111"_s},
                {u"lbl_the_subnet"_s, u"192.168.10.64"_s},
                {u"lbl_bonus"_s, u"192.168.10.64"_s},
                {u"lbl_the_broad"_s, u"192.168.10.127"_s},
                {u"txt_hosts"_s, u"192.168.10.65  到 192.168.10.126"_s},
            });
    }

    // Normally two addresses are taken off for network and broadcast. At 31 both addresses of the
    // pair count as hosts, 4 and 5, and at 32 the address itself is the one host, so the count is
    // 2 and 1 instead of 0 and below.
    void the_mask_ends_at_a_point_to_point_link_and_a_host()
    {
        Subnetter subnetter;
        subnetter.enter(u"192.168.1.4"_s, 31);
        expect(subnetter, {{u"lbl_info(2)"_s, u"2"_s}, {u"txt_hosts"_s, u"192.168.1.4  到 192.168.1.5"_s}});
        subnetter.mask_length()->setValue(32);
        expect(subnetter, {{u"lbl_info(2)"_s, u"1"_s}, {u"txt_hosts"_s, u"192.168.1.4  到 192.168.1.4"_s}});
    }

    void supernetting_blanks_the_four_figures()
    {
        Subnetter subnetter;
        subnetter.enter(u"172.16.5.9"_s, 16);
        for (int i = 0; i < figures; ++i)
            QVERIFY(!subnetter.shown(netcalc::element_name(controls::figures, i)).isEmpty());

        // A mask shorter than the class's: the figures of the longer mask
        // must not linger.
        subnetter.mask_length()->setValue(12);
        for (int i = 0; i < figures; ++i)
            QCOMPARE(subnetter.shown(netcalc::element_name(controls::figures, i)), QString());
        QCOMPARE(subnetter.shown(controls::remark), u"Supernetting"_s);
        QCOMPARE(subnetter.shown(controls::network), u"172.16.0.0"_s);
        QCOMPARE(subnetter.shown(controls::broadcast), u"172.31.255.255"_s);
        QCOMPARE(subnetter.shown(controls::host_range), u"172.16.0.1  到 172.31.255.254"_s);

        subnetter.mask_length()->setValue(20);
        QCOMPARE(subnetter.shown(netcalc::element_name(controls::figures, 1)), u"16"_s);
    }

    void full_stop_moves_to_the_next_box_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("full_stop");
        QTest::newRow("box 1 to box 2") << 1 << 2 << u"."_s;
        QTest::newRow("box 3 wraps to box 0") << 3 << 0 << u"."_s;
        // The full stops of Chinese punctuation modes.
        QTest::newRow("ideographic full stop") << 0 << 1 << u"。"_s;
        QTest::newRow("full-width full stop") << 1 << 2 << u"．"_s;
        QTest::newRow("half-width ideographic full stop") << 3 << 0 << u"｡"_s;
    }

    void full_stop_moves_to_the_next_box()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, full_stop);
        Subnetter subnetter;
        for (int i = 0; i < 4; ++i)
            subnetter.address(i)->setText(u"1234"_s.left(i + 1) + u"0"_s);
        const QString before = subnetter.address_text();
        subnetter.address(from)->setFocus(Qt::MouseFocusReason);
        netcalc::test::type_keys(full_stop);
        QCOMPARE(QApplication::focusWidget(), subnetter.address(to));
        QCOMPARE(subnetter.address_text(), before); // no box took the full stop
        // Only the first three characters are selected, ready to be typed over.
        const QString text = subnetter.address(to)->text();
        QCOMPARE(subnetter.address(to)->selectedText(), text.left(3));
    }

    // Text an input method commits is typed: a full stop moves on, the rest
    // goes into the next box, and only digits stay.
    void input_method_text_is_typed_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("focus");
        QTest::newRow("full-width digits") << QStringList{u"commit １９２"_s} << u"192..."_s << 0;
        QTest::newRow("a full stop moves on") << QStringList{u"commit １９２。１６８"_s} << u"192.168.."_s << 1;
        // As ibus sends them, one commit a key.
        QTest::newRow("one character a commit")
            << QStringList{u"commit １"_s, u"commit ９"_s, u"commit ２"_s, u"commit 。"_s, u"commit １"_s}
            << u"192.1.."_s << 1;
        QTest::newRow("every Chinese full stop")
            << QStringList{u"commit 10．1｡2。3"_s} << u"10.1.2.3"_s << 3;
        // The full stop after 4 leads from box 3 back to box 0 and selects its text there, so the
        // 5 replaces the 1 and does not become 15.
        QTest::newRow("the last box leads back to the first")
            << QStringList{u"commit 1.2.3.4。5"_s} << u"5.2.3.4"_s << 0;
        QTest::newRow("letters and Chinese kept out")
            << QStringList{u"commit 1a一 2"_s} << u"12..."_s << 0;
        // The letters of the composition are not committed and must leave no trace; the Chinese
        // character they turn into is dropped like other text without digits, and the next digit
        // joins the 1 already there.
        QTest::newRow("a pinyin composition committed is kept out")
            << QStringList{u"commit 1"_s, u"preedit yi"_s, u"commit 一"_s, u"commit 0"_s} << u"10..."_s << 0;
    }

    void input_method_text_is_typed()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, address);
        QFETCH(int, focus);
        Subnetter subnetter;
        subnetter.address(0)->setFocus(Qt::TabFocusReason);
        netcalc::test::play_input_method(steps);
        QCOMPARE(subnetter.address_text(), address);
        QCOMPARE(QApplication::focusWidget(), subnetter.address(focus));
    }

    void tab_follows_the_designed_order_and_selects_three_characters()
    {
        Subnetter subnetter;
        // Four characters with the value 7, so the box leaves them as they are and a selection of
        // three can be told from one of the whole text.
        subnetter.address(1)->setText(u"0007"_s);
        QTest::keyClick(subnetter.address(0), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), subnetter.address(1));
        QCOMPARE(subnetter.address(1)->selectedText(), u"000"_s);
        // After the last address box Tab goes on to the last box of the mask's bit string, not to
        // the scroll bar.
        subnetter.address(3)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(subnetter.address(3), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), u"sub_mask_bin(3)"_s);
    }

    // On an X display the Delete key comes with the text "\x7f", which is no
    // typed character: it must pass the digit filter and delete.
    void delete_removes_the_digit_after_the_caret_data()
    {
        QTest::addColumn<QString>("key_text");
        QTest::newRow("X display") << u"\x7f"_s;
        QTest::newRow("no text") << QString();
    }

    void delete_removes_the_digit_after_the_caret()
    {
        QFETCH(QString, key_text);
        Subnetter subnetter;
        netcalc::TextBox* box = subnetter.address(0);
        netcalc::test::type_keys(u"192"_s);
        box->setCursorPosition(0);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, key_text);
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier, key_text);
        QApplication::sendEvent(box, &release);
        QCOMPARE(box->text(), u"92"_s);
        QCOMPARE(subnetter.shown(netcalc::element_name(controls::host_bits, 0)), u"01011100"_s);
    }

    // A paste skips the digit filter, so the box must cope with any text. Text that is no number
    // counts as 0, a value above 255 is replaced by 255, and a value below 0 stays as it was
    // pasted. A fraction stays too: 191.6 is class B, being below 192, while its bits are those of
    // the rounded value, 192.
    void pasted_texts_go_through_change_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bits");
        QTest::addColumn<QString>("caption");
        // Box 0 after the next subnet at mask length 8, then after the
        // previous one: a step of 1 on the pasted octet itself. An octet
        // below 0 borrows on the way back, to 255.
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("back");
        QTest::newRow("letters") << u"abc"_s << u"abc"_s << u"00000000"_s << u"A 类地址"_s << u"1"_s
                                 << u"0"_s;
        // The step adds 1 to the pasted value itself, giving -4. The way back would give -5, which
        // is below 0 and becomes 255 by borrowing.
        QTest::newRow("sign") << u"-5"_s << u"-5"_s << u"11111011"_s << u"A 类地址"_s << u"-4"_s << u"255"_s;
        // Too negative for 16 bits: it steps from -32768, as its bits show.
        QTest::newRow("below -32768")
            << u"-40000"_s << u"-40000"_s << u"10000000"_s << u"A 类地址"_s << u"-32767"_s << u"255"_s;
        QTest::newRow("minus infinity")
            << u"-1e999"_s << u"-1e999"_s << u"10000000"_s << u"A 类地址"_s << u"-32767"_s << u"255"_s;
        // 255 carries out of box 0 and borrows back.
        QTest::newRow("infinity") << u"1e999"_s << u"255"_s << u"11111111"_s << u"无效的 IP 地址"_s << u"0"_s
                                  << u"255"_s;
        QTest::newRow("ten thousand digits")
            << QString(10000, u'7') << u"255"_s << u"11111111"_s << u"无效的 IP 地址"_s << u"0"_s << u"255"_s;
        // Even half a unit above 255 is too much, so the text is replaced before the step, which
        // then carries 255 + 1 to 0.
        QTest::newRow("just above 255")
            << u"255.5"_s << u"255"_s << u"11111111"_s << u"无效的 IP 地址"_s << u"0"_s << u"255"_s;
        // 192.6 is class C: the mask goes to 24 and the way back borrows
        // through boxes 2 and 1 into box 0.
        QTest::newRow("blanks and a fraction")
            << u" 191.6 "_s << u" 191.6 "_s << u"11000000"_s << u"B 类地址"_s << u"192.6"_s << u"191.6"_s;
    }

    void pasted_texts_go_through_change()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        QFETCH(QString, bits);
        QFETCH(QString, caption);
        QFETCH(QString, next);
        QFETCH(QString, back);
        Subnetter subnetter;
        subnetter.address(0)->setText(u"1"_s);
        // With everything selected, insert replaces the 1 as a paste over a selection does, and
        // raises the same change without a key press.
        subnetter.address(0)->selectAll();
        subnetter.address(0)->insert(pasted);
        QCOMPARE(subnetter.address(0)->text(), text);
        QCOMPARE(subnetter.shown(u"sub_host_bin(0)"_s), bits);
        QCOMPARE(subnetter.shown(u"sub_class"_s), caption);

        // At mask length 8 one subnet spans the whole first octet, so the step acts on box 0. It
        // has to be set after the paste, which may have changed the class and with it the mask.
        subnetter.mask_length()->setValue(8);
        subnetter.click(controls::next_subnet);
        QCOMPARE(subnetter.address(0)->text(), next);
        subnetter.click(controls::previous_subnet);
        QCOMPARE(subnetter.address(0)->text(), back);
    }

    void ctrl_v_pastes_past_the_key_filter()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        // Serves as the clipboard probe and as the text to paste at once.
        clipboard->setText(u"1e999"_s);
        if (clipboard->text() != u"1e999"_s)
            QSKIP("This platform has no clipboard");
        Subnetter subnetter;
        QTest::keyClick(subnetter.address(2), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(subnetter.address(2)->text(), u"255"_s);
        QCOMPARE(subnetter.shown(u"sub_host_bin(2)"_s), u"11111111"_s);

        // Copying works too: select all, copy, paste into another box.
        QTest::keyClick(subnetter.address(2), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(subnetter.address(2), Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(subnetter.address(3), Qt::Key_V, Qt::ControlModifier);
        // The filter for digits must let the shortcuts through; otherwise box 3 would stay empty
        // or hold a letter.
        QCOMPARE(subnetter.address(3)->text(), u"255"_s);
        QCOMPARE(subnetter.shown(u"lbl_the_broad"_s), u"0.0.255.255"_s);
    }

    void result_boxes_take_no_typing_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("host bit string") << netcalc::element_name(controls::host_bits, 2);
        QTest::newRow("mask bit string") << netcalc::element_name(controls::mask_bits, 3);
        QTest::newRow("network bit string") << netcalc::element_name(controls::network_bits, 1);
        QTest::newRow("broadcast bit string") << netcalc::element_name(controls::broadcast_bits, 0);
        QTest::newRow("host range") << controls::host_range.toString();
    }

    void result_boxes_take_no_typing()
    {
        QFETCH(QString, box);
        Subnetter subnetter;
        const QString before = subnetter.shown(box);
        QWidget* widget = subnetter.window()->control(box)->widget();
        QTest::mouseClick(widget, Qt::LeftButton);
        QTest::keyClicks(widget, u"1x"_s);
        QTest::keyClick(widget, Qt::Key_Backspace);
        netcalc::test::play_input_method({u"commit 1。２"_s});
        QCOMPARE(subnetter.shown(box), before);
    }

    // A box too narrow for eight characters shows the first bits, the most
    // significant ones, not the last.
    void bit_strings_are_shown_from_their_first_bit()
    {
        Subnetter subnetter;
        netcalc::SubnetterWindow* window = subnetter.window();
        const QSize narrow(window->width() / 2, window->height());
        window->resize(narrow);
        QTRY_COMPARE(window->size(), narrow);
        subnetter.enter(u"192.168.10.77"_s, 26);
        for (const QStringView row :
            {controls::host_bits, controls::mask_bits, controls::network_bits, controls::broadcast_bits}) {
            for (int i = 0; i < octets; ++i) {
                netcalc::TextBox* box = window->find<netcalc::TextBox>(netcalc::element_name(row, i));
                QCOMPARE(box->text().size(), qsizetype(8));
                QVERIFY2(box->cursorPosition() == 0, qPrintable(box->objectName()));
            }
        }
    }

    // At mask length 26 a step is 64 in the last box: 77 becomes 141 and then 205. The third step
    // would give 269, so the box starts again at 0 and box 2 goes up by one; the host part 13 is
    // lost. A step back from 0 borrows in the same way and lands on 192, the last block of 64.
    void stepping_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("mask_length");
        QTest::addColumn<QString>("clicks"); // ">" next, "<" previous
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("mask_after");
        QTest::addColumn<QString>("caption_after");
        QTest::newRow("next keeps the host's place")
            << u"192.168.1.77"_s << 26 << u">"_s << u"192.168.1.141"_s << 26 << u"C 类地址"_s;
        QTest::newRow("next twice") << u"192.168.1.77"_s << 26 << u">>"_s << u"192.168.1.205"_s << 26
                                    << u"C 类地址"_s;
        QTest::newRow("next reaches 255 without a carry")
            << u"10.0.254.0"_s << 24 << u">"_s << u"10.0.255.0"_s << 24 << u"A 类地址"_s;
        QTest::newRow("next carries")
            << u"192.168.1.77"_s << 26 << u">>>"_s << u"192.168.2.0"_s << 26 << u"C 类地址"_s;
        QTest::newRow("previous borrows")
            << u"192.168.0.0"_s << 24 << u"<"_s << u"192.167.255.0"_s << 24 << u"C 类地址"_s;
        QTest::newRow("previous borrows to box 0")
            << u"10.0.0.0"_s << 26 << u"<"_s << u"9.255.255.192"_s << 26 << u"A 类地址"_s;
        // 127 counts 2 class octets where 126 counts 1, so the mask length goes from 8 to 16
        // although the user did not touch the scroll bar.
        QTest::newRow("class changes on the way")
            << u"126.0.0.0"_s << 8 << u">"_s << u"127.0.0.0"_s << 16 << u"回环地址"_s;
        // The carry through the four boxes has nowhere to go and the address wraps to 0.0.0.0.
        // That is class A again, which sets the mask length from 24 to 8.
        QTest::newRow("carry out of box 0")
            << u"255.255.255.0"_s << 24 << u">"_s << u"0.0.0.0"_s << 8 << u"A 类地址"_s;
        QTest::newRow("borrow out of box 0")
            << u"0.0.0.0"_s << 8 << u"<"_s << u"255.0.0.0"_s << 24 << u"无效的 IP 地址"_s;
        QTest::newRow("a host mask does not step")
            << u"10.0.0.5"_s << 32 << u"><"_s << u"10.0.0.5"_s << 32 << u"A 类地址"_s;
    }

    void stepping()
    {
        QFETCH(QString, address);
        QFETCH(int, mask_length);
        QFETCH(QString, clicks);
        QFETCH(QString, after);
        QFETCH(int, mask_after);
        QFETCH(QString, caption_after);
        Subnetter subnetter;
        // The row's mask length is in place before the first click, so a different length
        // afterwards comes from a change of class on the way.
        subnetter.enter(address, mask_length);
        for (const QChar click : clicks)
            subnetter.click(click == u'>' ? controls::next_subnet : controls::previous_subnet);
        QCOMPARE(subnetter.address_text(), after);
        QCOMPARE(subnetter.mask_length()->value(), mask_after);
        QCOMPARE(subnetter.shown(u"sub_class"_s), caption_after);
        // The display belongs to the new address.
        const QStringList octets = after.split(u'.');
        for (int i = 0; i < 4; ++i) {
            // Worked out from the expected address, padded to eight digits: 141 must be shown as
            // 10001101, and 0 as eight zeros. This catches a step that fills the boxes without
            // refreshing the bit strings.
            QCOMPARE(subnetter.shown(u"sub_host_bin(%1)"_s.arg(i)),
                QString::number(octets[i].toInt(), 2).rightJustified(8, u'0'));
        }
    }

    void help_explains_the_subnet_count()
    {
        Subnetter subnetter;
        subnetter.click(controls::help);
        // The message is recorded by the test desktop, so no dialog waits for an answer.
        QCOMPARE(subnetter.desktop.messages.messages.size(), 1);
        QCOMPARE(subnetter.desktop.messages.messages[0].title, u"为什么比预期的多了 2 个 ?"_s);
        QCOMPARE(subnetter.desktop.messages.messages[0].text,
            u"现代联网假定你可以使用第一个和最后一个子网。有些书籍从这个数目中减去了 2。\r\n."_s);
    }

    void menu_then_the_calculator_again_starts_afresh()
    {
        Subnetter subnetter;
        subnetter.enter(u"192.168.1.77"_s, 26);
        // The new window may take the old one's address: a guarded pointer
        // tells whether the old one is gone.
        const QPointer<netcalc::SubnetterWindow> first = subnetter.window();
        subnetter.click(controls::menu);
        QCOMPARE(subnetter.desktop.windows.loaded_names(), QStringList{names::menu});
        QVERIFY(first.isNull());

        QTest::mouseClick(
            subnetter.desktop.loaded(names::menu)->find<netcalc::CommandButton>(u"Command3"), Qt::LeftButton);
        netcalc::test::TestDesktop::flush_deleted_windows();
        auto* again = qobject_cast<netcalc::SubnetterWindow*>(subnetter.desktop.loaded(names::subnetter));
        QVERIFY(again);
        QVERIFY(first.isNull());
        QCOMPARE(again->find<netcalc::TextBox>(u"sub_address(0)")->text(), QString());
        QCOMPARE(again->find<netcalc::HorizontalScrollBar>(u"scr_mask_bits")->value(), 16);
        QCOMPARE(again->class_octets(), qint16(1));
        QCOMPARE(subnetter.desktop.ended, 0);
    }

    void exit_ends_the_program_at_once()
    {
        Subnetter subnetter;
        subnetter.click(controls::exit);
        QCOMPARE(subnetter.desktop.ended, 1);
        // No window is left, not even the menu, unlike after the menu button.
        QCOMPARE(subnetter.desktop.windows.loaded_names(), QStringList{});
        QVERIFY(subnetter.desktop.shell.requests.isEmpty());
    }

    void previous_subnet_button_stays_above_the_bit_string_frame()
    {
        Subnetter subnetter;
        subnetter.enter(u"192.168.1.77"_s, 26);
        QWidget* button = subnetter.window()->find<netcalc::CommandButton>(u"Command4");
        const QPoint centre = button->mapTo(subnetter.window(), button->rect().center());
        QCOMPARE(subnetter.window()->childAt(centre), button);
        // A click at that spot of the window reaches the button.
        QTest::mouseClick(subnetter.window()->windowHandle(), Qt::LeftButton, {}, centre);
        QCOMPARE(subnetter.address_text(), u"192.168.1.13"_s);
        QVERIFY(button->isVisible());
    }

    void resizing_scales_all_62_controls()
    {
        Subnetter subnetter;
        netcalc::SubnetterWindow* window = subnetter.window();
        const QSize design = window->size();
        std::vector<QRect> before;
        for (const netcalc::Control& control : window->controls())
            before.push_back(control.widget()->geometry());

        window->resize(design.width() * 2, design.height());
        QTRY_COMPARE(window->size(), QSize(design.width() * 2, design.height()));
        // Twice the designed width (a line: its end), in twips and in pixels.
        const auto table = netcalc::subnetter_controls();
        QCOMPARE(table.size(), window->controls().size());
        for (std::size_t i = 0; i < table.size(); ++i) {
            const netcalc::Control& control = window->controls()[i];
            const netcalc::ControlSpec& spec = table[i];
            QCOMPARE(control.name(), spec.full_name());
            if (control.kind() == netcalc::ControlKind::Line) {
                QCOMPARE(control.property(netcalc::ControlProperty::X2), 2 * spec.width);
                continue;
            }
            QCOMPARE(control.property(netcalc::ControlProperty::Width), 2 * spec.width);
            const auto pixel = [](double twips) { return int(std::lround(twips / 15)); };
            QCOMPARE(control.widget()->width(), pixel(2 * (spec.left + spec.width)) - pixel(2 * spec.left));
        }

        window->resize(design);
        QTRY_COMPARE(window->size(), design);
        for (std::size_t i = 0; i < window->controls().size(); ++i)
            QCOMPARE(window->controls()[i].widget()->geometry(), before[i]);
    }
};

QTEST_MAIN(TestSubnetterWindow)
#include "test_subnetter_window.moc"
