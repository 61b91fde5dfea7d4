#include "core/summarise/summary_text.h"
#include "forms/choice_controls.h"
#include "forms/multi_line_text_box.h"
#include "forms/simple_controls.h"
#include "forms/table.h"
#include "forms/text_box.h"
#include "tests/calculators/summarise/summarise_fixture.h"
#include "tests/support/files.h"
#include "tests/support/test_locale.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using netcalc::test::click;
namespace names = netcalc::summarise_names;

using netcalc::test::Summariser;

class TestSummariseWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void opens_from_the_launcher_in_place_of_it()
    {
        Summariser s;
        QVERIFY(s.window());
        QCOMPARE(s.desktop.windows.loaded_names(), QStringList{u"summarise"_s});
        QCOMPARE(s.window()->windowTitle(), u"路由汇总  -- ipv4-toolkit"_s);
        QCOMPARE(s.window()->layout_size_twips(), QSizeF(12000, 8055));
        QVERIFY(s.control<netcalc::MultiLineTextBox>(names::bad_lines)->isReadOnly());
        QVERIFY(s.control<netcalc::MultiLineTextBox>(names::commands)->isReadOnly());
        QCOMPARE(QApplication::focusWidget(), s.control<QWidget>(names::input));
    }

    // The modes as the user chooses them, clicking an option (mode 0..2) or
    // typing in the N box (mode -1: typing a budget chooses "最多 N 条"); an
    // N committed by an input method in full-width mode reads as its digits.
    void every_mode_as_the_user_types_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("budget"); // empty: left as it is
        QTest::addColumn<QStringList>("blocks");
        QTest::addColumn<QString>("totals");
        QTest::addColumn<QString>("bad_lines");

        const QString three = u"10.0.0.0/24\n10.0.2.0/24\n10.9.0.0/24"_s;
        QTest::newRow("exact") << three << 0 << u""_s
                               << QStringList{u"10.0.0.0/24"_s, u"10.0.2.0/24"_s, u"10.9.0.0/24"_s}
                               << u"输入 3 项，集合中 768 个地址；汇总为 3 条，加入 0 个地址。"_s << u""_s;
        QTest::newRow("single") << three << 1 << u""_s << QStringList{u"10.0.0.0/12"_s}
                                << u"输入 3 项，集合中 768 个地址；汇总为 1 条，加入 1047808 个地址。"_s << u""_s;
        QTest::newRow("at most 8") << three << 2 << u""_s
                                   << QStringList{u"10.0.0.0/24"_s, u"10.0.2.0/24"_s, u"10.9.0.0/24"_s}
                                   << u"输入 3 项，集合中 768 个地址；汇总为 3 条，加入 0 个地址。"_s << u""_s;
        QTest::newRow("N edited while at most is chosen")
            << three << 2 << u"2"_s << QStringList{u"10.0.0.0/22"_s, u"10.9.0.0/24"_s}
            << u"输入 3 项，集合中 768 个地址；汇总为 2 条，加入 512 个地址。"_s << u""_s;
        QTest::newRow("typing N chooses at most N")
            << three << -1 << u"2"_s << QStringList{u"10.0.0.0/22"_s, u"10.9.0.0/24"_s}
            << u"输入 3 项，集合中 768 个地址；汇总为 2 条，加入 512 个地址。"_s << u""_s;
        QTest::newRow("full-width N from an input method")
            << three << -1 << u"１"_s << QStringList{u"10.0.0.0/12"_s}
            << u"输入 3 项，集合中 768 个地址；汇总为 1 条，加入 1047808 个地址。"_s << u""_s;
        QTest::newRow("bad lines listed by number, the rest used")
            << u"10.0.0.0/25\nrouter\n10.0.0.128 - 10.0.0.255\n10.0.1.0/33"_s << 0 << u""_s
            << QStringList{u"10.0.0.0/24"_s} << u"输入 2 项，集合中 256 个地址；汇总为 1 条，加入 0 个地址。"_s
            << u"第 2 行：无法识别：router\r\n第 4 行：掩码长度应为 0 到 32：10.0.1.0/33"_s;
        QTest::newRow("host bits noted") << u"10.0.0.5/30"_s << 0 << u""_s << QStringList{u"10.0.0.4/30"_s}
                                         << u"输入 1 项，集合中 4 个地址；汇总为 1 条，加入 0 个地址。\n"
                                            u"第 1 行：10.0.0.5/30 含主机位，按 10.0.0.4/30 计"_s
                                         << u""_s;
        QTest::newRow("N of 0 is refused") << three << 2 << u"0"_s << QStringList{}
                                           << u"最多条数应为 1 到 100000 的整数"_s << u""_s;
    }

    void every_mode_as_the_user_types()
    {
        QFETCH(QString, input);
        QFETCH(int, mode);
        QFETCH(QString, budget);
        QFETCH(QStringList, blocks);
        QFETCH(QString, totals);
        QFETCH(QString, bad_lines);
        Summariser s;
        QVERIFY(s.paste_input(input));
        if (mode >= 0)
            QVERIFY(s.choose_mode(mode));
        if (!budget.isEmpty() && budget.front().unicode() > 0x7f) {
            auto* box = s.control<netcalc::TextBox>(names::budget);
            box->setFocus();
            box->selectAll();
            QInputMethodEvent commit;
            commit.setCommitString(budget);
            QVERIFY(s.resummarised([&] { QApplication::sendEvent(box, &commit); }));
        } else if (!budget.isEmpty()) {
            QVERIFY(s.resummarised([&] { s.retype(names::budget, budget); }));
        }
        QCOMPARE(s.totals(), totals);
        QCOMPARE(s.column(), blocks);
        QCOMPARE(s.control<netcalc::MultiLineTextBox>(names::bad_lines)->text(), bad_lines);
    }

    // A cell lists at most 8 added blocks; exactly 8 are all listed, more
    // are counted.
    void added_blocks_are_listed_up_to_eight_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("added");
        const QString eight = u"10.0.0.1/32 10.0.0.2/31 10.0.0.4/30 10.0.0.8/29 10.0.0.16/28 10.0.0.32/27 "
                              u"10.0.0.64/26 10.0.0.128/25"_s;
        QTest::newRow("8 blocks, all shown") << u"10.0.0.0/32 10.0.1.0/24"_s << eight;
        QTest::newRow("9 blocks, 8 and the count") << u"10.0.0.0/32 10.0.2.0/23"_s << eight + u" 等 9 块"_s;
    }

    void added_blocks_are_listed_up_to_eight()
    {
        QFETCH(QString, input);
        QFETCH(QString, added);
        Summariser s;
        QVERIFY(s.paste_input(input));
        QVERIFY(s.choose_mode(1));
        QCOMPARE(s.column(5), QStringList{added});
    }

    void typing_a_line_recomputes()
    {
        Summariser s;
        s.paste_input(u"192.168.0.0/24\n"_s);
        QTRY_COMPARE(s.column(), QStringList{u"192.168.0.0/24"_s});
        auto* input = s.control<netcalc::MultiLineTextBox>(names::input);
        input->moveCursor(QTextCursor::End);
        QTest::keyClicks(input, u"192.168.1.0 255.255.255.0"_s);
        QTRY_COMPARE(s.column(), QStringList{u"192.168.0.0/23"_s});
    }

    // What a Chinese input method commits in full-width mode (full-width
    // digits, the Chinese full stop) is read as the address it spells.
    void the_input_takes_what_an_input_method_commits()
    {
        Summariser s;
        auto* input = s.control<netcalc::MultiLineTextBox>(names::input);
        input->setFocus();
        QInputMethodEvent committed;
        committed.setCommitString(u"１０。１。０。０/２４ １０。１。１。０/２４"_s);
        QApplication::sendEvent(input, &committed);
        QTRY_COMPARE(s.column(), QStringList{u"10.1.0.0/23"_s});
        QCOMPARE(s.control<netcalc::MultiLineTextBox>(names::bad_lines)->text(), QString());
    }

    // A long pasted list, its faults and the commands for it scroll in
    // their boxes, where the designed windows' fixed boxes do not.
    void long_lists_scroll()
    {
        Summariser s;
        QStringList lines;
        for (int i = 0; i < 60; ++i)
            lines << u"10.1.%1.0/24"_s.arg(i * 2) << u"不是地址 %1"_s.arg(i);
        s.paste_input(lines.join(u'\n'));
        QTRY_COMPARE(s.column().size(), 60);
        for (QStringView name : {names::input, names::bad_lines, names::commands}) {
            const auto* box = s.control<netcalc::MultiLineTextBox>(name);
            // The scroll bar follows the text's layout, which comes a moment later.
            QTRY_VERIFY2(box->verticalScrollBar()->isVisible(), qPrintable(name.toString()));
            QVERIFY(box->verticalScrollBar()->maximum() > 0);
        }
    }

    // A pasted list of both families: IPv4's blocks, then IPv6's with "—"
    // for the mask and the wildcard, a totals line for each family, and
    // the commands for both (IPv4's first) in the vendor's IPv6 syntax.
    void both_families_from_one_paste()
    {
        Summariser s;
        QVERIFY(s.paste_input(u"2001:db8:1::/48\n10.1.0.0/24, 2001:db8::/48\n10.1.1.0/24\nfe80::1-fe80::2"_s));
        QCOMPARE(s.column(0), (QStringList{u"10.1.0.0/23"_s, u"2001:db8::/47"_s, u"fe80::1/128"_s, u"fe80::2/128"_s}));
        QCOMPARE(s.column(1), (QStringList{u"255.255.254.0"_s, u"—"_s, u"—"_s, u"—"_s}));
        QCOMPARE(s.column(2), (QStringList{u"0.0.1.255"_s, u"—"_s, u"—"_s, u"—"_s}));
        QCOMPARE(s.column(3), (QStringList{u"512"_s, u"2417851639229258349412352"_s, u"1"_s, u"1"_s}));
        QCOMPARE(s.totals(),
            u"IPv4：输入 2 项，集合中 512 个地址；汇总为 1 条，加入 0 个地址。\n"
            u"IPv6：输入 3 项，集合中 2417851639229258349412354 个地址；汇总为 3 条，加入 0 个地址。"_s);
        auto* commands = s.control<netcalc::MultiLineTextBox>(names::commands);
        QCOMPARE(commands->text(), u"ip route 10.1.0.0 255.255.254.0 Null0\r\nipv6 route 2001:db8::/47 Null0\r\n"
                                   u"ipv6 route fe80::1/128 Null0\r\nipv6 route fe80::2/128 Null0\r\n"_s);
        s.control<netcalc::ComboBox>(names::vendor)->setCurrentIndex(1);
        s.control<netcalc::ComboBox>(names::family)->setCurrentIndex(1);
        QCOMPARE(commands->text(),
            u"ip ip-prefix SUMMARY index 10 permit 10.1.0.0 23\r\nip ipv6-prefix SUMMARY index 10 permit 2001:db8:: 47\r\n"
            u"ip ipv6-prefix SUMMARY index 20 permit fe80::1 128\r\nip ipv6-prefix SUMMARY index 30 permit fe80::2 128\r\n"_s);
        // At most 2 blocks for each family on its own.
        QVERIFY(s.resummarised([&] { s.retype(names::budget, u"2"_s); }));
        QCOMPARE(s.column(0), (QStringList{u"10.1.0.0/23"_s, u"2001:db8::/47"_s, u"fe80::/126"_s}));
        QCOMPARE(s.column(4), (QStringList{u"0"_s, u"0"_s, u"2"_s}));
    }

    // The selectors and fields shape the commands; 复制 copies them.
    void device_commands_follow_the_selectors()
    {
        Summariser s;
        s.paste_input(u"10.1.0.0/24, 10.1.1.0/24"_s);
        QTRY_COMPARE(s.column(), QStringList{u"10.1.0.0/23"_s});
        auto* commands = s.control<netcalc::MultiLineTextBox>(names::commands);
        QCOMPARE(commands->text(), u"ip route 10.1.0.0 255.255.254.0 Null0\r\n"_s);

        auto* vendor = s.control<netcalc::ComboBox>(names::vendor);
        auto* family = s.control<netcalc::ComboBox>(names::family);
        vendor->setCurrentIndex(1);
        QCOMPARE(family->count(), 3);
        QCOMPARE(commands->text(), u"ip route-static 10.1.0.0 23 NULL0\r\n"_s);
        family->setCurrentIndex(2);
        s.retype(names::area_field, u"0.0.0.1"_s);
        s.retype(names::number_field, u"9"_s);
        QCOMPARE(commands->text(), u"ospf 9\r\n area 0.0.0.1\r\n  abr-summary 10.1.0.0 255.255.254.0\r\n"_s);
        vendor->setCurrentIndex(0);
        family->setCurrentIndex(3);
        s.retype(names::interface_field, u"Vlan10"_s);
        QCOMPARE(commands->text(), u"interface Vlan10\r\n ip summary-address eigrp 9 10.1.0.0 255.255.254.0\r\n"_s);

        click(s.window(), names::copy);
        QCOMPARE(QApplication::clipboard()->text(), u"interface Vlan10\n ip summary-address eigrp 9 10.1.0.0 255.255.254.0\n"_s);
    }

    // The fields as an input method in full-width mode commits them reach
    // the commands in ASCII: no full-width character in a device command.
    // The boxes show the ASCII they compute with. (Cisco IOS IP Routing:
    // OSPF Command Reference, "area range"; Cisco IOS IP Routing: EIGRP
    // Command Reference, "ip summary-address eigrp".)
    void the_fields_take_what_an_input_method_commits_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("interface_name");
        QTest::addColumn<QString>("commands");
        QTest::newRow("OSPF process and area") << 2 << u"１０"_s << u"０。０。０。１"_s << u""_s
                                               << u"router ospf 10\r\n area 0.0.0.1 range 10.1.0.0 255.255.254.0\r\n"_s;
        QTest::newRow("EIGRP number and interface")
            << 3 << u"２０"_s << u""_s << u"Ｖｌａｎ１０"_s
            << u"interface Vlan10\r\n ip summary-address eigrp 20 10.1.0.0 255.255.254.0\r\n"_s;
    }

    void the_fields_take_what_an_input_method_commits()
    {
        QFETCH(int, family);
        QFETCH(QString, number);
        QFETCH(QString, area);
        QFETCH(QString, interface_name);
        QFETCH(QString, commands);
        Summariser s;
        QVERIFY(s.paste_input(u"10.1.0.0/24, 10.1.1.0/24"_s));
        s.control<netcalc::ComboBox>(names::family)->setCurrentIndex(family);
        const std::pair<QStringView, QString> fields[] = {
            {names::number_field, number}, {names::area_field, area}, {names::interface_field, interface_name}};
        for (const auto& [name, committed] : fields) {
            if (committed.isEmpty())
                continue;
            auto* box = s.control<netcalc::TextBox>(name);
            box->setFocus();
            box->selectAll();
            QInputMethodEvent commit;
            commit.setCommitString(committed);
            QApplication::sendEvent(box, &commit);
            for (const QChar c : box->text())
                QVERIFY2(c.unicode() < 0x80, qPrintable(box->text()));
        }
        QCOMPARE(s.control<netcalc::MultiLineTextBox>(names::commands)->text(), commands);
    }

    // A field the vendor would refuse writes no command; the totals line
    // says why (the ranges are pinned in test_device_commands). H3C is
    // offered for each Comware release.
    void refused_fields_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("interface with a second command")
            << 0 << 3 << names::interface_field.toString() << u"Gi0/0; reload"_s
            << u"接口应写成设备上的接口名，类型加编号，如 GigabitEthernet0/0、Gi0/1 或 Serial0/0/0.100"_s;
        QTest::newRow("name of two words") << 1 << 1 << names::name_field.toString() << u"my list"_s
                                           << u"前缀列表名称应为一个词：ASCII 字母、数字或符号，不含空格、引号和问号"_s;
        QTest::newRow("ospf process 70000") << 2 << 2 << names::number_field.toString() << u"70000"_s
                                            << u"编号应为 1–65535 的整数（OSPF 进程号）"_s;
        QTest::newRow("comware 5 name of 20") << 3 << 1 << names::name_field.toString() << QString(20, u'N')
                                              << u"前缀列表名称至多 19 个字符"_s;
    }

    void refused_fields()
    {
        QFETCH(int, vendor);
        QFETCH(int, family);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        Summariser s;
        s.paste_input(u"10.1.0.0/24, 10.1.1.0/24"_s);
        QTRY_COMPARE(s.column(), QStringList{u"10.1.0.0/23"_s});
        s.control<netcalc::ComboBox>(names::vendor)->setCurrentIndex(vendor);
        s.control<netcalc::ComboBox>(names::family)->setCurrentIndex(family);
        auto* commands = s.control<netcalc::MultiLineTextBox>(names::commands);
        QVERIFY(!commands->text().isEmpty());
        s.retype(field, text);
        QCOMPARE(commands->text(), QString());
        QVERIFY2(s.totals().endsWith(u"\n设备命令："_s + reason), qPrintable(s.totals()));
        s.retype(field, QString());
        QVERIFY(!commands->text().isEmpty());
        QVERIFY(!s.totals().contains(u"设备命令"_s));
    }

    // Each H3C release writes its own prefix list; full-width digits fold.
    void h3c_releases_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<QString>("first_line");
        QTest::newRow("comware 7") << 2 << u"ip prefix-list SUMMARY index 10 permit 10.1.0.0 23"_s;
        QTest::newRow("comware 5") << 3 << u"ip ip-prefix SUMMARY index 10 permit 10.1.0.0 23"_s;
    }

    void h3c_releases()
    {
        QFETCH(int, vendor);
        QFETCH(QString, first_line);
        Summariser s;
        s.paste_input(u"10.1.0.0/24, 10.1.1.0/24"_s);
        QTRY_COMPARE(s.column(), QStringList{u"10.1.0.0/23"_s});
        auto* box = s.control<netcalc::ComboBox>(names::vendor);
        QCOMPARE(box->count(), 4);
        box->setCurrentIndex(vendor);
        s.control<netcalc::ComboBox>(names::family)->setCurrentIndex(1);
        QCOMPARE(s.control<netcalc::MultiLineTextBox>(names::commands)->text(), first_line + u"\r\n"_s);
        s.control<netcalc::ComboBox>(names::family)->setCurrentIndex(2);
        // As an input method in full-width mode commits it.
        s.control<netcalc::TextBox>(names::number_field)->setText(u"１２"_s);
        QVERIFY(s.control<netcalc::MultiLineTextBox>(names::commands)->text().startsWith(u"ospf 12\r\n"_s));
    }

    void the_table_copies_as_tab_separated_rows()
    {
        Summariser s;
        s.paste_input(u"10.0.0.0/24 10.0.2.0/24"_s);
        QTest::mouseClick(s.control<netcalc::OptionButton>(netcalc::element_name(names::modes, 1)), Qt::LeftButton);
        QTRY_COMPARE(s.column(), QStringList{u"10.0.0.0/22"_s});
        auto* table = s.control<netcalc::Table>(names::result);
        table->setFocus();
        QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(table->selected_text(),
            u"网络/前缀\t掩码\t通配符\t地址数\t加入\t加入的地址\n"
            u"10.0.0.0/22\t255.255.252.0\t0.0.3.255\t1024\t512\t10.0.1.0/24 10.0.3.0/24\n"_s);
    }

    void the_report_goes_to_the_editor()
    {
        netcalc::test::InTemporaryDirectory dir;
        Summariser s;
        s.paste_input(u"10.0.0.0/24\n10.0.2.0/24\nx"_s);
        QTest::mouseClick(s.control<netcalc::OptionButton>(netcalc::element_name(names::modes, 1)), Qt::LeftButton);
        QTRY_COMPARE(s.column(), QStringList{u"10.0.0.0/22"_s});
        click(s.window(), names::send_report);
        const QString text = QString::fromUtf8(netcalc::test::read_all(dir.path(u"汇总.txt"_s)));
        QCOMPARE(text,
            u"ipv4-toolkit 路由汇总\r\n\r\n方式：单条汇总\r\n\r\n"
            u"网络/前缀           掩码             通配符               地址数        加入\r\n"
            u"10.0.0.0/22         255.255.252.0    0.0.3.255              1024         512\r\n"
            u"  加入 10.0.1.0/24\r\n  加入 10.0.3.0/24\r\n\r\n"
            u"输入 2 项，集合中 512 个地址；汇总为 1 条，加入 512 个地址。\r\n\r\n"
            u"有错的行（未使用）：\r\n第 3 行：无法识别：x\r\n\r\n"
            u"Cisco IOS 静态路由：\r\nip route 10.0.0.0 255.255.252.0 Null0\r\n"_s);
        QCOMPARE(s.desktop.shell.requests.size(), 1);
        QCOMPARE(s.desktop.shell.requests.first().command_line, u"notepad 汇总.txt"_s);
        QCOMPARE(s.desktop.shell.requests.first().window, netcalc::ShellWindow::MaximisedWithFocus);
    }

    // A list of both families: each family's part under its title, IPv4
    // first, and the commands of both.
    void the_report_of_both_families()
    {
        netcalc::test::InTemporaryDirectory dir;
        Summariser s;
        QVERIFY(s.paste_input(u"2001:db8::/48 10.0.0.0/24\n2001:db8:1::/48"_s));
        click(s.window(), names::send_report);
        const QString text = QString::fromUtf8(netcalc::test::read_all(dir.path(u"汇总.txt"_s)));
        QCOMPARE(text,
            u"ipv4-toolkit 路由汇总\r\n\r\n方式：精确汇总\r\n\r\nIPv4\r\n"
            u"网络/前缀           掩码             通配符               地址数        加入\r\n"
            u"10.0.0.0/24         255.255.255.0    0.0.0.255               256           0\r\n\r\n"
            u"输入 1 项，集合中 256 个地址；汇总为 1 条，加入 0 个地址。\r\n\r\nIPv6\r\n"_s
                + netcalc::summarise::summary_header6().replace(u"\n"_s, u"\r\n"_s)
                + u"2001:db8::/47"_s + QString(47, u' ') + u"2417851639229258349412352"_s + QString(39, u' ')
                + u"0\r\n\r\n输入 2 项，集合中 2417851639229258349412352 个地址；汇总为 1 条，加入 0 个地址。\r\n\r\n"
                  u"Cisco IOS 静态路由：\r\nip route 10.0.0.0 255.255.255.0 Null0\r\nipv6 route 2001:db8::/47 Null0\r\n"_s);
    }

    // Cancelled, the summary of earlier input is no summary of this one: it
    // goes, and there is nothing to copy or send until the next summary.
    void a_cancelled_summary_leaves_nothing_to_copy()
    {
        Summariser s;
        QVERIFY(s.paste_input(u"10.1.0.0/24 10.1.1.0/24"_s));
        auto* copy = s.control<netcalc::CommandButton>(names::copy);
        auto* report = s.control<netcalc::CommandButton>(names::send_report);
        QVERIFY(copy->isEnabled());
        QVERIFY(s.resummarised([&] {
            s.control<netcalc::MultiLineTextBox>(names::input)->setPlainText(u"10.2.0.0/24"_s);
            // Before the job can answer, which takes the event loop.
            s.control<netcalc::CommandButton>(names::cancel)->click();
        }));
        QCOMPARE(s.totals(), u"已取消"_s);
        QCOMPARE(s.column(), QStringList{});
        QCOMPARE(s.control<netcalc::MultiLineTextBox>(names::commands)->text(), QString());
        QVERIFY(!copy->isEnabled());
        QVERIFY(!report->isEnabled());
        QVERIFY(s.paste_input(u"10.3.0.0/24"_s));
        QCOMPARE(s.column(), QStringList{u"10.3.0.0/24"_s});
        QVERIFY(copy->isEnabled());
    }

    void menu_goes_back_to_the_launcher()
    {
        Summariser s;
        click(s.window(), names::menu);
        QCOMPARE(s.desktop.windows.loaded_names(), QStringList{u"menu"_s});
    }
};

QTEST_MAIN(TestSummariseWindow)
#include "test_summarise_window.moc"
