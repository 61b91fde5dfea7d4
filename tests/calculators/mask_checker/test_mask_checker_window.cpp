#include "calculators/window_names.h"
#include "forms/control.h"
#include "forms/file_commands.h"
#include "forms/fonts.h"
#include "forms/multi_line_text_box.h"
#include "forms/simple_controls.h"
#include "forms/text_box.h"
#include "forms/text_file.h"
#include "program/menu_names.h"
#include "tests/calculators/mask_checker/mask_checker_fixture.h"
#include "tests/support/files.h"
#include "tests/support/input_method.h"
#include "tests/support/test_locale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
namespace names = netcalc::window_names;
namespace controls = netcalc::mask_checker_names;
using netcalc::MultiLineTextBox;
using netcalc::TextBox;
using netcalc::test::click;
using netcalc::test::InTemporaryDirectory;
using netcalc::test::is_centred;
using netcalc::test::MaskChecker;
using netcalc::test::read_all;
using netcalc::test::retype;
using netcalc::test::TestDesktop;

namespace {

const QStringList default_octets = {u"172"_s, u"16"_s, u"128"_s, u"0"_s, u"0"_s, u"0"_s, u"31"_s, u"255"_s};
const QStringList default_lists = {u" 172\r\n"_s, u" 16\r\n"_s, u" 128- 159\r\n"_s, u" 0- 255\r\n"_s};

QString report_text(const QStringList& lists)
{
    return u"ipv4-toolkit 通配符掩码检测器\r\n"
           u"\r\n"
           u"\r\n"
           u"IP 地址:172.16.128.0\r\n"
           u"通配符掩码:0.0.31.255\r\n"
           u" \r\n"
           u"第一个 8 位组匹配\r\n"_s
        + lists[0]
        + u"\r\n"
          u" \r\n"
          u"第二个 8 位组匹配\r\n"_s
        + lists[1]
        + u"\r\n"
          u" \r\n"
          u"第三个 8 位组匹配\r\n"_s
        + lists[2]
        + u"\r\n"
          u" \r\n"
          u"第四个 8 位组匹配\r\n"_s
        + lists[3]
        + u"\r\n"
          u" \r\n"_s;
}

} // namespace

class TestMaskCheckerWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void opens_from_the_menu_centred_with_its_design()
    {
        MaskChecker checker;
        checker.click(controls::menu);
        checker.open_from_menu();
        netcalc::Window* window = checker.window();
        QVERIFY(window);
        QCOMPARE(checker.desktop.windows.loaded_names(), QStringList{names::mask_checker});
        QCOMPARE(window->windowTitle(), u"通配符掩码检测器  -- ipv4-toolkit"_s);
        QVERIFY(!window->windowIcon().isNull());
        QVERIFY(is_centred(*window));
        QCOMPARE(window->layout_size_twips(), QSizeF(6780, 5655));

        QCOMPARE(checker.octet_texts(), default_octets);
        QCOMPARE(checker.list_texts(), QStringList(4, QString()));
        QTRY_COMPARE(QApplication::focusWidget(), checker.octet(0));
        QCOMPARE(checker.octet(0)->selectedText(), u"172"_s);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!checker.list(i)->isReadOnly());
            QCOMPARE(checker.list(i)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(checker.list(i)->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        }
    }

    void controls_have_their_designed_place_and_caption_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRectF>("twips");
        QTest::addColumn<QString>("caption");
        QTest::newRow("ipadd1(0)") << u"ipadd1(0)"_s << QRectF(2160, 360, 855, 495) << u"172"_s;
        QTest::newRow("ipadd1(1)") << u"ipadd1(1)"_s << QRectF(3120, 360, 855, 495) << u"16"_s;
        QTest::newRow("ipadd1(2)") << u"ipadd1(2)"_s << QRectF(4080, 360, 855, 495) << u"128"_s;
        QTest::newRow("ipadd1(3)") << u"ipadd1(3)"_s << QRectF(5040, 360, 855, 495) << u"0"_s;
        QTest::newRow("Label1(0)") << u"Label1(0)"_s << QRectF(360, 360, 1695, 495) << u"IP 地址"_s;
        QTest::newRow("Label1(1)") << u"Label1(1)"_s << QRectF(120, 960, 1935, 495) << u"通配符掩码"_s;
        QTest::newRow("ipadd1(4)") << u"ipadd1(4)"_s << QRectF(2160, 960, 855, 495) << u"0"_s;
        QTest::newRow("ipadd1(5)") << u"ipadd1(5)"_s << QRectF(3120, 960, 855, 495) << u"0"_s;
        QTest::newRow("ipadd1(6)") << u"ipadd1(6)"_s << QRectF(4080, 960, 855, 495) << u"31"_s;
        QTest::newRow("ipadd1(7)") << u"ipadd1(7)"_s << QRectF(5040, 960, 855, 495) << u"255"_s;
        QTest::newRow("Command1") << u"Command1"_s << QRectF(120, 2640, 1815, 375) << u"计     算"_s;
        QTest::newRow("validip(0)") << u"validip(0)"_s << QRectF(2160, 1920, 855, 3333) << QString();
        QTest::newRow("validip(1)") << u"validip(1)"_s << QRectF(3120, 1920, 855, 3333) << QString();
        QTest::newRow("validip(2)") << u"validip(2)"_s << QRectF(4080, 1920, 855, 3333) << QString();
        QTest::newRow("validip(3)") << u"validip(3)"_s << QRectF(5040, 1920, 855, 3333) << QString();
        QTest::newRow("Label2") << u"Label2"_s << QRectF(2280, 1560, 3015, 255) << u"匹配这些地址:"_s;
        QTest::newRow("Command2") << u"Command2"_s << QRectF(120, 3480, 1815, 375) << u"发送到记事本"_s;
        QTest::newRow("Command3") << u"Command3"_s << QRectF(0, 5400, 1935, 255) << u"菜   单"_s;
        QTest::newRow("Command4") << u"Command4"_s << QRectF(4800, 5400, 1935, 255) << u"退   出"_s;
    }

    void controls_have_their_designed_place_and_caption()
    {
        QFETCH(QString, name);
        QFETCH(QRectF, twips);
        QFETCH(QString, caption);
        MaskChecker checker;
        QCOMPARE(checker.window()->controls().size(), std::size_t(20));
        netcalc::Control* control = checker.window()->control(name);
        QVERIFY(control);
        QCOMPARE(control->property(u"Left"), twips.left());
        QCOMPARE(control->property(u"Top"), twips.top());
        QCOMPARE(control->property(u"Width"), twips.width());
        QCOMPARE(control->property(u"Height"), twips.height());
        QWidget* widget = control->widget();
        if (auto* box = qobject_cast<TextBox*>(widget)) {
            QCOMPARE(box->text(), caption);
            QCOMPARE(box->font().family(), netcalc::design_font(u"Courier New", 14.25, true).family());
            QVERIFY(box->font().bold());
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->text(), caption);
            const bool tahoma = name.startsWith(u"Label1"_s);
            QCOMPARE(label->font().bold(), tahoma);
            if (tahoma)
                QCOMPARE(label->font().family(), netcalc::design_font(u"Tahoma", 13.5, true).family());
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QCOMPARE(button->text(), caption);
            QVERIFY(!button->isDefault() && !button->autoDefault());
        }
    }

    void the_line_runs_above_the_bottom_buttons()
    {
        MaskChecker checker;
        netcalc::Control* line = checker.window()->control(controls::line);
        QVERIFY(line);
        QCOMPARE(line->property(u"X1"), 120.0);
        QCOMPARE(line->property(u"Y1"), 5280.0);
        QCOMPARE(line->property(u"X2"), 6480.0);
        QCOMPARE(line->property(u"Y2"), 5280.0);
    }

    void tab_passes_over_the_labels_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("address row to mask row") << u"ipadd1(3)"_s << u"ipadd1(4)"_s;
        QTest::newRow("mask row to the compute button") << u"ipadd1(7)"_s << u"Command1"_s;
        QTest::newRow("compute button to the first list") << u"Command1"_s << u"validip(0)"_s;
        QTest::newRow("a list moves on") << u"validip(3)"_s << u"Command2"_s;
    }

    void tab_passes_over_the_labels()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        MaskChecker checker;
        QWidget* start = checker.window()->control(from)->widget();
        QWidget* target = checker.window()->control(to)->widget();
        // More than three characters, so that the whole text and the first
        // three differ.
        if (auto* box = qobject_cast<TextBox*>(target))
            box->setText(u"0255"_s);
        start->setFocus(Qt::TabFocusReason);
        QTest::keyClick(start, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), target);
        if (auto* box = qobject_cast<TextBox*>(target))
            QCOMPARE(box->selectedText(), u"0255"_s);
    }

    void the_defaults_give_the_designed_lists()
    {
        MaskChecker checker;
        checker.click(controls::compute);
        QCOMPARE(checker.list_texts(), default_lists);
        QCOMPARE(checker.octet_texts(), default_octets);

        // A second click replaces the lists instead of adding to them.
        checker.click(controls::compute);
        QCOMPARE(checker.list_texts(), default_lists);
    }

    void typed_octets_follow_the_range_rule_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("matches");

        // Address octet 1, under mask octet 0: the list is the octet itself.
        QTest::newRow("empty") << 0 << u""_s << u"0"_s << u" 0\r\n"_s;
        QTest::newRow("0") << 0 << u"0"_s << u"0"_s << u" 0\r\n"_s;
        QTest::newRow("00") << 0 << u"00"_s << u"0"_s << u" 0\r\n"_s;
        QTest::newRow("letters only") << 0 << u"abc"_s << u"0"_s << u" 0\r\n"_s;
        QTest::newRow("negative") << 0 << u"-5"_s << u"0"_s << u" 0\r\n"_s;
        QTest::newRow("0.5 rounds to 0") << 0 << u"0.5"_s << u"0"_s << u" 0\r\n"_s;
        QTest::newRow("256") << 0 << u"256"_s << u"0"_s << u" 0\r\n"_s;
        QTest::newRow("255.5 rounds to 256") << 0 << u"255.5"_s << u"0"_s << u" 0\r\n"_s;
        QTest::newRow("beyond a double") << 0 << u"1e999"_s << u"0"_s << u" 0\r\n"_s;
        QTest::newRow("leading zero kept") << 0 << u"017"_s << u"017"_s << u" 17\r\n"_s;
        QTest::newRow("trailing letters kept") << 0 << u"17abc"_s << u"17abc"_s << u" 17\r\n"_s;
        QTest::newRow("1.5 kept, matches as 2") << 0 << u"1.5"_s << u"1.5"_s << u" 2\r\n"_s;
        QTest::newRow("255 kept") << 0 << u"255"_s << u"255"_s << u" 255\r\n"_s;
        QTest::newRow("255.4 kept as 255") << 0 << u"255.4"_s << u"255.4"_s << u" 255\r\n"_s;

        // Mask octet 1, over address octet 172.
        QTest::newRow("mask 1.5 behaves like 1") << 4 << u"1.5"_s << u"1.5"_s << u" 172- 173\r\n"_s;
        // Left unrounded, 0.5 would leave care 254.5, which rounds to 254.
        QTest::newRow("mask 0.5 is rewritten") << 4 << u"0.5"_s << u"0"_s << u" 172\r\n"_s;
        QTest::newRow("mask 255.4 kept") << 4 << u"255.4"_s << u"255.4"_s << u" 0- 255\r\n"_s;
        QTest::newRow("mask 255.5 is rewritten") << 4 << u"255.5"_s << u"0"_s << u" 172\r\n"_s;
        QTest::newRow("mask 256 is rewritten") << 4 << u"256"_s << u"0"_s << u" 172\r\n"_s;
        QTest::newRow("mask of letters") << 4 << u"abc"_s << u"0"_s << u" 172\r\n"_s;
    }

    void typed_octets_follow_the_range_rule()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, matches);
        MaskChecker checker;
        retype(checker.octet(box), typed);
        checker.click(controls::compute);
        QCOMPARE(checker.octet(box)->text(), shown);
        QCOMPARE(checker.list(box % 4)->text(), matches);

        QStringList others = default_octets;
        others[box] = shown;
        QCOMPARE(checker.octet_texts(), others);
    }

    void every_box_is_corrected_before_a_list_changes()
    {
        MaskChecker checker;
        retype(checker.octet(3), u"abc"_s);
        retype(checker.octet(7), u"-1"_s);
        QStringList seen;
        QObject::connect(checker.list(0), &QPlainTextEdit::textChanged, checker.window(), [&] {
            if (seen.isEmpty())
                seen = checker.octet_texts();
        });
        checker.click(controls::compute);
        QStringList corrected = default_octets;
        corrected[3] = u"0"_s;
        corrected[7] = u"0"_s;
        QCOMPARE(seen, corrected);
        QCOMPARE(checker.list(3)->text(), u" 0\r\n"_s);
    }

    void a_list_of_128_lines_is_held_in_full()
    {
        MaskChecker checker;
        retype(checker.octet(2), u"7"_s);
        retype(checker.octet(6), u"254"_s);
        checker.click(controls::compute);
        // Only the lowest bit is cared for, and it is 1: every odd value
        // matches, none next to another, one line each.
        QString expected;
        for (int value = 1; value <= 255; value += 2)
            expected += u' ' + QString::number(value) + u"\r\n"_s;
        QCOMPARE(expected.count(u"\r\n"_s), qsizetype(128));
        QCOMPARE(checker.list(2)->text(), expected);
    }

    void an_address_typed_with_full_stops_fills_both_rows()
    {
        MaskChecker checker;
        QTRY_COMPARE(QApplication::focusWidget(), checker.octet(0));

        netcalc::test::type_keys(u"10.20.30.40."_s);
        QCOMPARE(QApplication::focusWidget(), checker.octet(4));
        netcalc::test::type_keys(u"5.6.7.8."_s);
        // The last mask octet leads back to the first address octet.
        QCOMPARE(QApplication::focusWidget(), checker.octet(0));
        QCOMPARE(checker.octet(0)->selectedText(), u"10"_s);
        netcalc::test::type_keys(u"172.16.128.0"_s);
        QCOMPARE(QApplication::focusWidget(), checker.octet(3));
        QCOMPARE(checker.octet_texts(),
            (QStringList{u"172"_s, u"16"_s, u"128"_s, u"0"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s}));

        checker.click(controls::compute);
        QCOMPARE(checker.list_texts(),
            (QStringList{u" 168- 169\r\n 172- 173\r\n"_s, u" 16\r\n 18\r\n 20\r\n 22\r\n"_s,
                u" 128- 135\r\n"_s, u" 0\r\n 8\r\n"_s}));
    }

    // Text an input method commits is typed as keys type it: a full stop is
    // the full-stop key, and the rest goes into the box it moved to. A
    // composing input method keeps the keys it takes, the full stop too.
    void input_method_text_is_typed_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("octets");
        QTest::addColumn<int>("focus");
        const QStringList mask{u"0"_s, u"0"_s, u"31"_s, u"255"_s};
        QTest::newRow("full-width digits")
            << QStringList{u"commit １９２"_s} << QStringList{u"192"_s, u"16"_s, u"128"_s, u"0"_s} + mask << 0;
        QTest::newRow("a full stop moves on")
            << QStringList{u"commit １９２。１６８"_s} << QStringList{u"192"_s, u"168"_s, u"128"_s, u"0"_s} + mask
            << 1;
        QTest::newRow("every Chinese full stop, on to the mask row")
            << QStringList{u"commit 10．1｡2。3。"_s} << QStringList{u"10"_s, u"1"_s, u"2"_s, u"3"_s} + mask << 4;
        QTest::newRow("Chinese goes in as typed letters do")
            << QStringList{u"commit 一"_s} << QStringList{u"一"_s, u"16"_s, u"128"_s, u"0"_s} + mask << 0;
        QTest::newRow("the full-stop key during a composition")
            << QStringList{u"preedit ni"_s, u"release ."_s, u"commit 你"_s}
            << QStringList{u"你"_s, u"16"_s, u"128"_s, u"0"_s} + mask << 0;
        QTest::newRow("a committed full stop's passed-on release moves once")
            << QStringList{u"commit 1。"_s, u"release ."_s, u"commit 2"_s}
            << QStringList{u"1"_s, u"2"_s, u"128"_s, u"0"_s} + mask << 1;
        // ibus commits the full stop, then the composition, then passes the
        // release on.
        QTest::newRow("the release after a further commit still moves once")
            << QStringList{u"preedit 你"_s, u"commit 。"_s, u"commit 你"_s, u"release ."_s}
            << QStringList{QString(), u"你"_s, u"128"_s, u"0"_s} + mask << 1;
    }

    void input_method_text_is_typed()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, octets);
        QFETCH(int, focus);
        MaskChecker checker;
        QTRY_COMPARE(QApplication::focusWidget(), checker.octet(0));
        netcalc::test::play_input_method(steps);
        QCOMPARE(checker.octet_texts(), octets);
        QCOMPARE(QApplication::focusWidget(), checker.octet(focus));
    }

    void the_keypad_decimal_point_stays_in_the_box()
    {
        MaskChecker checker;
        TextBox* box = checker.octet(7);
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Period, Qt::KeypadModifier);
        QCOMPARE(box->text(), u"255."_s);
        QCOMPARE(QApplication::focusWidget(), box);
    }

    void the_report_is_written_byte_for_byte_and_opened_data()
    {
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<QByteArray>("heading");
        QTest::addColumn<bool>("computed");
        const QByteArray gbk_heading
            = "ipv4-toolkit " + QByteArray::fromHex("cda8c5e4b7fbd1dac2ebbcecb2e2c6f7") + "\r\n";
        const QByteArray utf8_heading = "ipv4-toolkit \xe9\x80\x9a\xe9\x85\x8d\xe7\xac\xa6\xe6\x8e\xa9"
                                        "\xe7\xa0\x81\xe6\xa3\x80\xe6\xb5\x8b\xe5\x99\xa8\r\n";
        QTest::newRow("GBK, no computation yet") << QByteArray("GBK") << gbk_heading << false;
        QTest::newRow("GBK, after a computation") << QByteArray("GBK") << gbk_heading << true;
        QTest::newRow("UTF-8, no computation yet") << QByteArray("UTF-8") << utf8_heading << false;
        QTest::newRow("UTF-8, after a computation") << QByteArray("UTF-8") << utf8_heading << true;
    }

    void the_report_is_written_byte_for_byte_and_opened()
    {
        QFETCH(QByteArray, encoding);
        QFETCH(QByteArray, heading);
        QFETCH(bool, computed);
        InTemporaryDirectory dir;
        MaskChecker checker(netcalc::FileEncoding::named(encoding));
        if (computed)
            checker.click(controls::compute);
        checker.click(controls::send_report);

        // The report's lines through the program's own encoder; the heading
        // below pins its bytes, which Qt without ICU has no GBK encoder for.
        const QString text = report_text(computed ? default_lists : QStringList(4, QString()));
        const QByteArray expected
            = netcalc::encode_lines({text.chopped(2)}, netcalc::FileEncoding::named(encoding));
        const QByteArray bytes = read_all(dir.path(u"temp.txt"_s));
        QCOMPARE(bytes, expected);
        QVERIFY(bytes.startsWith(heading));

        QCOMPARE(checker.desktop.shell.requests.size(), 1);
        const netcalc::ShellRequest& request = checker.desktop.shell.requests.first();
        QCOMPARE(request.command_line, u"notepad temp.txt"_s);
        QCOMPARE(request.file, u"temp.txt"_s);
        QCOMPARE(request.window, netcalc::ShellWindow::MaximisedWithFocus);
        QVERIFY(checker.desktop.messages.messages.isEmpty());
    }

    void the_report_takes_the_boxes_as_they_stand()
    {
        InTemporaryDirectory dir;
        MaskChecker checker;
        retype(checker.octet(3), u"abc"_s);
        checker.click(controls::compute);
        // Edited after the computation: the report pairs them with the old lists.
        retype(checker.octet(0), u"12abc"_s);
        retype(checker.octet(5), u"017"_s);
        MultiLineTextBox* second = checker.list(1);
        second->setFocus();
        second->moveCursor(QTextCursor::End);
        QTest::keyClicks(second, u"x"_s);
        checker.click(controls::send_report);

        const QStringList lines = QString::fromUtf8(read_all(dir.path(u"temp.txt"_s))).split(u"\r\n"_s);
        QCOMPARE(lines.mid(3, 2), (QStringList{u"IP 地址:12abc.16.128.0"_s, u"通配符掩码:0.017.31.255"_s}));
        QCOMPARE(lines.mid(6, 3), (QStringList{u"第一个 8 位组匹配"_s, u" 172"_s, QString()}));
        QCOMPARE(lines.mid(11, 3), (QStringList{u" 16"_s, u"x"_s, u" "_s}));
    }

    void two_reports_leave_one_in_the_file()
    {
        InTemporaryDirectory dir;
        {
            QFile old(dir.path(u"temp.txt"_s));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(5000, 'x'));
        }
        MaskChecker checker;
        checker.click(controls::compute);
        checker.click(controls::send_report);
        checker.click(controls::send_report);
        QCOMPARE(read_all(dir.path(u"temp.txt"_s)), report_text(default_lists).toUtf8());
        QCOMPARE(checker.desktop.shell.requests.size(), 2);
    }

    void a_report_that_cannot_be_written_is_not_opened_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a directory named temp.txt") << u"directory"_s << u"已有同名的文件夹"_s;
        QTest::newRow("a full disk") << u"full disk"_s << u"磁盘已满"_s;
    }

    void a_report_that_cannot_be_written_is_not_opened()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, reason);
        InTemporaryDirectory dir;
        MaskChecker checker;
        checker.click(controls::compute);
        checker.click(controls::send_report);
        QCOMPARE(checker.desktop.shell.requests.size(), 1);

        // A report from the earlier click is there; the next must not open it.
        QVERIFY(QFile::remove(dir.path(u"temp.txt"_s)));
        if (obstacle == u"directory") {
            QVERIFY(QDir(dir.path(u""_s)).mkdir(u"temp.txt"_s));
        } else {
            if (!QFile::exists(u"/dev/full"_s))
                QSKIP("No /dev/full here");
            QVERIFY(QFile::link(u"/dev/full"_s, dir.path(u"temp.txt"_s)));
        }
        retype(checker.octet(0), u"10"_s);
        checker.click(controls::send_report);

        QCOMPARE(checker.desktop.shell.requests.size(), 1);
        QCOMPARE(checker.desktop.messages.messages.size(), 1);
        const netcalc::test::ShownMessage& message = checker.desktop.messages.messages.first();
        QCOMPARE(message.title, checker.window()->windowTitle());
        // The full path tells which folder failed.
        const QString path = QDir::toNativeSeparators(QFileInfo(dir.path(u"temp.txt"_s)).absoluteFilePath());
        QCOMPARE(message.text, u"无法写入文件 “%1”：%2"_s.arg(path, reason));

        QStringList octets = default_octets;
        octets[0] = u"10"_s;
        QCOMPARE(checker.octet_texts(), octets);
        QCOMPARE(checker.list_texts(), default_lists);
    }

    void the_menu_button_leaves_for_the_menu_and_back_starts_fresh()
    {
        MaskChecker checker;
        retype(checker.octet(0), u"10"_s);
        checker.click(controls::compute);
        checker.click(controls::menu);
        QCOMPARE(checker.desktop.windows.loaded_names(), QStringList{names::menu});
        QVERIFY(checker.desktop.loaded(names::menu)->isVisible());

        checker.open_from_menu();
        QVERIFY(checker.window());
        QCOMPARE(checker.octet_texts(), default_octets);
        QCOMPARE(checker.list_texts(), QStringList(4, QString()));
        QCOMPARE(checker.desktop.ended, 0);
    }

    void the_program_ends_at_once_data()
    {
        QTest::addColumn<bool>("by_exit_button");
        QTest::newRow("exit button") << true;
        QTest::newRow("close box") << false;
    }

    void the_program_ends_at_once()
    {
        QFETCH(bool, by_exit_button);
        InTemporaryDirectory dir;
        MaskChecker checker;
        checker.window()->resize(900, 700);
        if (by_exit_button)
            checker.click(controls::exit);
        else
            QVERIFY(checker.window()->close());
        QCOMPARE(checker.desktop.ended, 1);
        QCOMPARE(checker.desktop.windows.loaded_names(), QStringList{});
        QVERIFY(checker.desktop.shell.requests.isEmpty());
        QVERIFY(checker.desktop.messages.messages.isEmpty());
        QVERIFY(QDir(dir.path(u""_s)).isEmpty());
    }
};

QTEST_MAIN(TestMaskCheckerWindow)
#include "test_mask_checker_window.moc"
