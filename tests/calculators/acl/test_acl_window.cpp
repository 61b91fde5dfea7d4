#include "calculators/mask_checker/mask_checker_names.h"
#include "calculators/window_names.h"
#include "forms/choice_controls.h"
#include "forms/multi_line_text_box.h"
#include "forms/simple_controls.h"
#include "forms/table.h"
#include "forms/text_box.h"
#include "tests/calculators/acl/acl_fixture.h"
#include "tests/support/files.h"
#include "tests/support/test_locale.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
namespace names = netcalc::acl_names;

using netcalc::test::AclGenerator;

class TestAclWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    // The designed input, 10.0.0.1-10.0.0.254, in each mode.
    void each_mode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("first_line");
        QTest::addColumn<QString>("status");
        QTest::newRow("contiguous") << 0 << 14 << u"permit 10.0.0.1 0.0.0.0 1"_s
                                    << u"连续掩码：14 条\n已证明最少\n共 254 个地址"_s;
        QTest::newRow("contiguous with deny") << 1 << 3 << u"deny 10.0.0.0 0.0.0.0 1"_s
                                              << u"连续掩码，允许 deny：3 条\n已证明最少\n共 254 个地址"_s;
        QTest::newRow("fewest") << 2 << 8 << u"permit 10.0.0.1 0.0.0.126 64"_s
                                << u"最少条数：8 条\n已证明最少\n共 254 个地址"_s;
        QTest::newRow("deny first") << 3 << 3 << u"deny 10.0.0.0 0.0.0.0 1"_s
                                    << u"允许 deny：3 条\n已证明最少\n共 254 个地址"_s;
        QTest::newRow("single") << 4 << 1 << u"permit 10.0.0.0 0.0.0.255 256"_s
                                << u"单条：1 条\n已证明最少\n共 254 个地址\n多匹配 2 个地址"_s;
    }

    void each_mode()
    {
        QFETCH(int, mode);
        QFETCH(int, rows);
        QFETCH(QString, first_line);
        QFETCH(QString, status);
        AclGenerator generator;
        QVERIFY(generator.choose_mode(mode));
        QCOMPARE(generator.rows(), rows);
        QCOMPARE(generator.line(0), first_line);
        QCOMPARE(generator.text_of(names::status), status);
    }

    // What a Chinese input method commits in full-width mode (full-width
    // digits, the Chinese full stop) is read as the address it spells.
    void the_input_takes_what_an_input_method_commits()
    {
        AclGenerator generator;
        auto* input = generator.window()->find<netcalc::MultiLineTextBox>(names::input);
        input->setFocus();
        input->selectAll();
        QInputMethodEvent committed;
        committed.setCommitString(u"１９２。１６８。１。０-１９２。１６８。１。１２７"_s);
        QVERIFY(generator.recomputed([&] { QApplication::sendEvent(input, &committed); }));
        QCOMPARE(generator.rows(), 1);
        QCOMPARE(generator.cell(0, 1) + u' ' + generator.cell(0, 2), u"192.168.1.0 0.0.0.127"_s);
        QCOMPARE(generator.text_of(names::bad_lines), QString());
    }

    void device_commands_follow_the_selector()
    {
        AclGenerator generator;
        QVERIFY(generator.choose_mode(3));
        generator.window()->find<netcalc::ComboBox>(names::syntax)->setCurrentIndex(3);
        generator.window()->find<netcalc::TextBox>(names::label)->setText(u"2010"_s);
        QCOMPARE(generator.commands(),
            u"acl basic 2010\r\n rule 0 deny source 10.0.0.0 0\r\n rule 5 deny source 10.0.0.255 0\r\n"
            " rule 10 permit source 10.0.0.0 0.0.0.255\r\n"
            "# 未被以上规则匹配的地址按隐含的拒绝处理（缺省动作为允许的功能中请在末尾加 rule deny）"_s);
        QTest::mouseClick(generator.window()->find<netcalc::CommandButton>(names::copy), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), generator.commands());
    }

    // A number outside its kind's range (pinned with the vendors' references
    // in test_acl_device_commands) writes no command and leaves nothing to
    // copy; the status line says why. H3C is offered for each Comware
    // release.
    void refused_labels_data()
    {
        QTest::addColumn<int>("syntax");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("reason");
        QTest::newRow("cisco standard 100") << 0 << u"100"_s << u"Cisco 标准 ACL 编号应为 1–99 或 1300–1999"_s;
        QTest::newRow("cisco name of two words") << 1 << u"my list"_s
                                                 << u"ACL 名字应以字母开头，为一个词：ASCII 字母、数字或符号，不含空格、引号和问号"_s;
        QTest::newRow("huawei basic 1999") << 2 << u"1999"_s << u"华为基本 ACL 编号应为 2000–2999"_s;
        QTest::newRow("comware 5 basic 3000") << 4 << u"3000"_s << u"H3C 基本 ACL 编号应为 2000–2999"_s;
    }

    void refused_labels()
    {
        QFETCH(int, syntax);
        QFETCH(QString, label);
        QFETCH(QString, reason);
        AclGenerator generator;
        generator.window()->find<netcalc::ComboBox>(names::syntax)->setCurrentIndex(syntax);
        QVERIFY(!generator.commands().isEmpty());
        auto* copy = generator.window()->find<netcalc::CommandButton>(names::copy);
        QVERIFY(copy->isEnabled());
        generator.window()->find<netcalc::TextBox>(names::label)->setText(label);
        QCOMPARE(generator.commands(), QString());
        QVERIFY(!copy->isEnabled());
        QVERIFY2(generator.text_of(names::status).endsWith(u"\n设备命令："_s + reason),
            qPrintable(generator.text_of(names::status)));
        generator.window()->find<netcalc::TextBox>(names::label)->setText(QString());
        QVERIFY(!generator.commands().isEmpty());
        QVERIFY(copy->isEnabled());
        QVERIFY(!generator.text_of(names::status).contains(u"设备命令"_s));
    }

    void h3c_releases_data()
    {
        QTest::addColumn<int>("syntax");
        QTest::addColumn<QString>("header");
        QTest::newRow("comware 7") << 3 << u"acl basic 2000"_s;
        QTest::newRow("comware 5") << 4 << u"acl number 2000"_s;
    }

    void h3c_releases()
    {
        QFETCH(int, syntax);
        QFETCH(QString, header);
        AclGenerator generator;
        generator.window()->find<netcalc::ComboBox>(names::syntax)->setCurrentIndex(syntax);
        QCOMPARE(generator.commands().split(u"\r\n"_s).front(), header);
    }

    // The list's number as a full-width input method commits it reaches the
    // commands in ASCII.
    void the_list_number_takes_what_an_input_method_commits_data()
    {
        QTest::addColumn<QString>("committed");
        QTest::newRow("ASCII") << u"20"_s;
        QTest::newRow("full-width digits") << u"２０"_s;
    }

    void the_list_number_takes_what_an_input_method_commits()
    {
        QFETCH(QString, committed);
        AclGenerator generator;
        auto* label = generator.window()->find<netcalc::TextBox>(names::label);
        label->setFocus();
        QInputMethodEvent commit;
        commit.setCommitString(committed);
        QApplication::sendEvent(label, &commit);
        QCOMPARE(label->text(), u"20"_s);
        QVERIFY2(generator.commands().startsWith(u"access-list 20 permit 10.0.0.1 0.0.0.126\r\n"_s),
            qPrintable(generator.commands()));
    }

    // Cancelled, the lines of the mode before are no answer for the mode
    // chosen: they go, and nothing is left to copy, send or check.
    void a_cancelled_answer_leaves_nothing_to_copy()
    {
        AclGenerator generator;
        QCOMPARE(generator.rows(), 8);
        auto* copy = generator.window()->find<netcalc::CommandButton>(names::copy);
        auto* send = generator.window()->find<netcalc::CommandButton>(names::send_report);
        auto* checker = generator.window()->find<netcalc::CommandButton>(names::open_in_checker);
        QVERIFY(copy->isEnabled());
        QVERIFY(generator.recomputed([&] {
            generator.window()->find<netcalc::OptionButton>(netcalc::element_name(names::modes, 4))->setChecked(true);
            // Before the job can answer, which takes the event loop.
            generator.window()->find<netcalc::CommandButton>(names::cancel)->click();
        }));
        QCOMPARE(generator.text_of(names::status), u"已取消"_s);
        QCOMPARE(generator.rows(), 0);
        QCOMPARE(generator.commands(), QString());
        QVERIFY(!copy->isEnabled());
        QVERIFY(!send->isEnabled());
        QVERIFY(!checker->isEnabled());
        // Asked again, the chosen mode answers.
        QVERIFY(generator.enter(u"10.0.0.1-10.0.0.254"_s));
        QCOMPARE(generator.line(0), u"permit 10.0.0.0 0.0.0.255 256"_s);
        QVERIFY(copy->isEnabled());
    }

    // Tab into the mode group lands on the chosen mode, either way round.
    void tab_into_the_modes_lands_on_the_chosen_one_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("backwards");
        QTest::newRow("Tab, the designed choice") << 2 << false;
        QTest::newRow("Tab, the last mode") << 4 << false;
        QTest::newRow("Shift+Tab from the table") << 3 << true;
    }

    void tab_into_the_modes_lands_on_the_chosen_one()
    {
        QFETCH(int, chosen);
        QFETCH(bool, backwards);
        AclGenerator generator;
        auto* option = generator.window()->find<netcalc::OptionButton>(netcalc::element_name(names::modes, chosen));
        QVERIFY(generator.choose_mode(chosen));
        QWidget* from = backwards ? static_cast<QWidget*>(generator.window()->find<netcalc::Table>(names::lines))
                                  : generator.window()->find<netcalc::MultiLineTextBox>(names::input);
        from->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(from, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget(), option);
    }

    void bad_lines_are_listed_and_the_rest_used()
    {
        AclGenerator generator;
        QVERIFY(generator.enter(u"access-list 10 permit 10.1.1.0 0.0.0.255\nbogus\naccess-list 10 permit host 10.1.3.9"_s));
        QCOMPARE(generator.text_of(names::bad_lines), u"第 2 行：无法识别：bogus"_s);
        QCOMPARE(generator.rows(), 2);
    }

    // The selected line's pair fills the checker's boxes, which show its runs.
    // A long pasted list and the device commands for it scroll in their
    // boxes, where the designed windows' fixed boxes do not.
    void long_lists_scroll()
    {
        AclGenerator generator;
        QStringList hosts;
        for (int i = 0; i < 60; ++i)
            hosts << u"10.1.%1.1"_s.arg(i * 2);
        QVERIFY(generator.enter(hosts.join(u'\n')));
        QVERIFY(generator.choose_mode(0)); // a line a host
        for (QStringView name : {names::input, names::commands}) {
            const auto* box = generator.window()->find<netcalc::MultiLineTextBox>(name);
            // The scroll bar follows the text's layout, which comes a moment later.
            QTRY_VERIFY2(box->verticalScrollBar()->isVisible(), qPrintable(name.toString()));
            QVERIFY(box->verticalScrollBar()->maximum() > 0);
        }
    }

    void a_line_opens_in_the_checker()
    {
        AclGenerator generator;
        auto* table = generator.window()->find<netcalc::Table>(names::lines);
        table->selectRow(7); // permit 10.0.0.128 0.0.0.111: bits 7 and 4 fixed
        QTest::mouseClick(generator.window()->find<netcalc::CommandButton>(names::open_in_checker), Qt::LeftButton);
        netcalc::Window* checker = generator.desktop.loaded(netcalc::window_names::mask_checker);
        QVERIFY(checker);
        QStringList octets;
        for (int i = 0; i < 8; ++i)
            octets << checker->find<netcalc::TextBox>(netcalc::element_name(netcalc::mask_checker_names::octets, i))->text();
        QCOMPARE(octets, (QStringList{u"10"_s, u"0"_s, u"0"_s, u"128"_s, u"0"_s, u"0"_s, u"0"_s, u"111"_s}));
        const auto* last = checker->find<netcalc::MultiLineTextBox>(netcalc::element_name(netcalc::mask_checker_names::match_lists, 3));
        QCOMPARE(last->text(), u" 128- 143\r\n 160- 175\r\n 192- 207\r\n 224- 239\r\n"_s);
        QVERIFY(generator.desktop.loaded(netcalc::window_names::acl));
    }

    // The checker opened from the generator goes back to it with its
    // "菜单": the generator, with what was pasted into it, is where the user
    // came from. From there the menu command leads to the launcher.
    void the_checker_goes_back_to_the_generator()
    {
        AclGenerator generator;
        QVERIFY(generator.enter(u"10.1.0.0/24\n10.1.2.0/24"_s));
        netcalc::test::click(generator.window(), names::open_in_checker);
        netcalc::Window* checker = generator.desktop.loaded(netcalc::window_names::mask_checker);
        QVERIFY(checker);
        netcalc::test::click(checker, netcalc::mask_checker_names::menu);
        QCOMPARE(generator.desktop.windows.loaded_names(), QStringList{netcalc::window_names::acl});
        QCOMPARE(generator.window()->find<netcalc::MultiLineTextBox>(names::input)->plain_text(),
            u"10.1.0.0/24\n10.1.2.0/24"_s);
        QCOMPARE(generator.rows(), 1);
        // Opened again, it goes back again; the generator's own command goes home.
        netcalc::test::click(generator.window(), names::open_in_checker);
        netcalc::test::click(generator.desktop.loaded(netcalc::window_names::mask_checker), netcalc::mask_checker_names::menu);
        QCOMPARE(generator.desktop.windows.loaded_names(), QStringList{netcalc::window_names::acl});
        netcalc::test::click(generator.window(), names::menu);
        QCOMPARE(generator.desktop.windows.loaded_names(), QStringList{netcalc::window_names::menu});
    }

    void the_report_goes_to_the_editor()
    {
        netcalc::test::InTemporaryDirectory directory;
        AclGenerator generator;
        QTest::mouseClick(generator.window()->find<netcalc::CommandButton>(names::send_report), Qt::LeftButton);
        QCOMPARE(generator.desktop.shell.requests.size(), 1);
        QCOMPARE(generator.desktop.shell.requests.first().command_line, u"notepad acl.txt"_s);
        const QString report = QString::fromUtf8(netcalc::test::read_all(directory.path(u"acl.txt"_s)));
        QVERIFY2(report.startsWith(u"ipv4-toolkit ACL 生成器\r\n\r\n最少条数：8 条，已证明最少；目标 254 个地址\r\n"
                                   "permit  10.0.0.1         0.0.0.126        64\r\n"
                                   "permit  10.0.0.2         0.0.0.189        64\r\n"_s),
            qPrintable(report));
        QVERIFY2(report.contains(u"\r\n\r\naccess-list 10 permit 10.0.0.1 0.0.0.126\r\n"_s), qPrintable(report));
    }

    // A pasted Huawei IPv6 list is read as a pasted IPv4 list is, first
    // match deciding: its set's lines, IPv6 alone.
    void a_pasted_ipv6_list_gives_its_set()
    {
        AclGenerator generator;
        QVERIFY(generator.choose_mode(0));
        auto* input = generator.window()->find<netcalc::MultiLineTextBox>(names::input);
        QApplication::clipboard()->setText(u"acl ipv6 number 2000\n rule 5 deny source 2001:db8::1/128\n"
                                           " rule 10 permit source 2001:db8::/126\n"_s);
        input->setFocus();
        input->selectAll();
        QVERIFY(generator.recomputed([&] { QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier); }));
        QCOMPARE(generator.rows(), 2);
        QCOMPARE(generator.line(0), u"permit 2001:db8:: /128 1"_s);
        QCOMPARE(generator.line(1), u"permit 2001:db8::2 /127 2"_s);
    }

    // A paste of both families: each family's lines on their own, IPv4
    // first, in the table, the status, the commands and the report; the
    // wildcard mode's IPv6 answer is its prefix lines, said so.
    void a_mixed_paste_lists_each_family()
    {
        netcalc::test::InTemporaryDirectory directory;
        AclGenerator generator;
        QVERIFY(generator.choose_mode(3));
        auto* input = generator.window()->find<netcalc::MultiLineTextBox>(names::input);
        QApplication::clipboard()->setText(u"2001:db8::1-2001:db8::fffe\n10.0.0.1-10.0.0.254\n"_s);
        input->setFocus();
        input->selectAll();
        QVERIFY(generator.recomputed([&] { QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier); }));
        QCOMPARE(generator.rows(), 6);
        QCOMPARE(generator.line(0), u"deny 10.0.0.0 0.0.0.0 1"_s);
        QCOMPARE(generator.line(2), u"permit 10.0.0.0 0.0.0.255 256"_s);
        QCOMPARE(generator.line(3), u"deny 2001:db8:: /128 1"_s);
        QCOMPARE(generator.line(5), u"permit 2001:db8:: /112 65536"_s);
        const QString status = generator.text_of(names::status);
        QVERIFY2(status.startsWith(u"允许 deny\nIPv4：3 条，已证明最少\n共 254 个地址\nIPv6：3 条，"_s), qPrintable(status));
        QVERIFY2(status.endsWith(u"共 65534 个地址\nIPv6 只写前缀行（见报告）"_s), qPrintable(status));
        const QString commands = generator.commands();
        QVERIFY2(commands.startsWith(u"access-list 10 deny host 10.0.0.0\r\n"_s), qPrintable(commands));
        QVERIFY2(commands.contains(u"deny any 拒绝\r\n\r\nipv6 access-list ACL6\r\n deny ipv6 2001:db8::/128 any\r\n"_s),
            qPrintable(commands));
        QVERIFY2(commands.endsWith(u" permit icmp any any nd-na\r\n permit icmp any any nd-ns\r\n deny ipv6 any any"_s),
            qPrintable(commands));
        QTest::mouseClick(generator.window()->find<netcalc::CommandButton>(names::send_report), Qt::LeftButton);
        const QString report = QString::fromUtf8(netcalc::test::read_all(directory.path(u"acl.txt"_s)));
        QVERIFY2(report.contains(u"\r\n\r\nIPv6 允许 deny：3 条，"_s), qPrintable(report));
        QVERIFY2(report.indexOf(u"access-list 10 permit 10.0.0.0"_s) < report.indexOf(u"IPv6 允许 deny"_s), qPrintable(report));
        QVERIFY2(report.contains(u"\r\nipv6 access-list ACL6\r\n"_s), qPrintable(report));
        // An IPv6 row has no pair for the checker: the first IPv4 line's goes.
        QSignalSpy chosen(generator.window(), &netcalc::AclWindow::pairChosen);
        generator.window()->find<netcalc::Table>(names::lines)->selectRow(4);
        QTest::mouseClick(generator.window()->find<netcalc::CommandButton>(names::open_in_checker), Qt::LeftButton);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().at(0).toUInt(), 0x0A000000u);
    }
};

QTEST_MAIN(TestAclWindow)
#include "test_acl_window.moc"
