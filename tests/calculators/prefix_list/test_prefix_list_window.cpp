/*
 * Tests the prefix-list window end to end: routes or a list go into its boxes, and the table,
 * status, device commands, clipboard and report file are compared with exact texts. Three jobs are
 * covered, chosen by index: 0 builds a list from routes, 1 checks routes against a list, 2
 * shortens a list. Each test opens its own window, so nothing carries over between them. The order
 * inside a test matters: the job is chosen before its boxes are filled, because a paste waits for
 * an answer and a box the job does not read gives none.
 */
#include "forms/choice_controls.h"
#include "forms/multi_line_text_box.h"
#include "forms/simple_controls.h"
#include "forms/text_box.h"
#include "tests/calculators/prefix_list/prefix_list_fixture.h"
#include "forms/shell.h"
#include "tests/support/files.h"
#include "tests/support/test_locale.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
namespace names = netcalc::prefix_list_names;

using netcalc::test::PrefixLists;

namespace {

// One route a line: `pattern` with %1 the numbers first.. (count of them,
// in hex for IPv6), but those `missing` (counted from first).
QString routes_inside(const QString& pattern, int first, int count, const QList<int>& missing = {})
{
    // A colon in the pattern marks IPv6. With first 0x100, offset 2 is number 258, written "102"
    // in hex.
    const bool hex = pattern.contains(u':');
    QStringList lines;
    for (int i = 0; i < count; ++i)
        if (!missing.contains(i))
            lines << pattern.arg(QString::number(first + i, hex ? 16 : 10));
    return lines.join(u'\n');
}

} // namespace

// Qt Test calls a slot ending in _data before the slot of the same name, which then runs once for
// each row. The names given to QFETCH must match the addColumn strings, and the types must match
// too.
class TestPrefixListWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so the locale is set before any window is built.
    void initTestCase() { netcalc::test::pin_locale(); }

    // The designed routes, four /24s of a /22, are one line, proven.
    void it_opens_with_an_answer()
    {
        // A /22 holds 2^(24-22) = 4 networks of length 24, so "ge 24 le 24" on it permits exactly
        // the four routes. The table numbers its lines from 1, while the Cisco command starts at
        // seq 5.
        PrefixLists window;
        QCOMPARE(window.all_rows(), QStringList{u"1 permit 10.0.0.0/22 24 24"_s});
        QCOMPARE(window.header(), u"序号 动作 前缀 ge le"_s);
        QCOMPARE(window.status(), u"IPv4 前缀列表：1 条，已证明最少；目标 4 条路由"_s);
        QCOMPARE(window.commands(), u"ip prefix-list ROUTES seq 5 permit 10.0.0.0/22 ge 24 le 24"_s);
    }

    void generated_data()
    {
        QTest::addColumn<QString>("routes");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("status");
        QTest::newRow("every /24 of a /16")
            << routes_inside(u"10.0.%1.0/24"_s, 0, 256)
            << QStringList{u"1 permit 10.0.0.0/16 24 24"_s} << u"IPv4 前缀列表：1 条，已证明最少；目标 256 条路由"_s;
        QTest::newRow("all but one, the deny first")
            << routes_inside(u"10.0.%1.0/24"_s, 0, 256, {5})
            << QStringList{u"1 deny 10.0.5.0/24"_s, u"2 permit 10.0.0.0/16 24 24"_s}
            << u"IPv4 前缀列表：2 条，已证明最少；目标 255 条路由"_s;
        // Numbers 0x100 to 0x1ff share their first 56 bits, giving one /56. The missing 0x100 and
        // 0x102 lie in different /63s, and a wider deny would also refuse 0x101 or 0x103, so two
        // denies are needed.
        QTest::newRow("254 of the /64s of an IPv6 /56")
            << routes_inside(u"2001:db8:0:%1::/64"_s, 0x100, 256, {0, 2})
            << QStringList{u"1 deny 2001:db8:0:100::/64"_s, u"2 deny 2001:db8:0:102::/64"_s,
                   u"3 permit 2001:db8:0:100::/56 64 64"_s}
            << u"IPv6 前缀列表：3 条，已证明最少；目标 254 条路由"_s;
        // 0x104 and 0x105 differ in their last bit alone, so one /63 covers both. It needs 64 64
        // because the refused routes are longer than the /63 itself.
        QTest::newRow("the two missing one /63")
            << routes_inside(u"2001:db8:0:%1::/64"_s, 0x100, 256, {4, 5})
            << QStringList{u"1 deny 2001:db8:0:104::/63 64 64"_s, u"2 permit 2001:db8:0:100::/56 64 64"_s}
            << u"IPv6 前缀列表：2 条，已证明最少；目标 254 条路由"_s;
        // Two lengths whose best list is not proven: the bound is the
        // larger one length needs.
        QTest::newRow("two lengths, not proven")
            << u"10.0.0.0/24\n10.0.0.0/25\n10.0.1.0/24\n10.0.2.0/25"_s
            << QStringList{u"1 permit 10.0.0.0/23 24 24"_s, u"2 permit 10.0.0.0/25"_s, u"3 permit 10.0.2.0/25"_s}
            << u"IPv4 前缀列表：3 条，找到 3 条，至少需要 2 条；目标 4 条路由"_s;
        // The IPv6 route is entered first but shown second. Each family is a list of its own:
        // numbering starts again at 1 and the status has one line for each.
        QTest::newRow("both families, IPv4 first")
            << u"2001:db8::/48\n192.0.2.0/24"_s
            << QStringList{u"1 permit 192.0.2.0/24"_s, u"1 permit 2001:db8::/48"_s}
            << u"IPv4 前缀列表：1 条，已证明最少；目标 1 条路由\nIPv6 前缀列表：1 条，已证明最少；目标 1 条路由"_s;
    }

    void generated()
    {
        QFETCH(QString, routes);
        QFETCH(QStringList, rows);
        QFETCH(QString, status);
        PrefixLists window;
        // paste() returns only once the new answer is shown, so the comparisons below do not read
        // the opening answer.
        QVERIFY(window.paste(names::routes, routes));
        QCOMPARE(window.all_rows(), rows);
        QCOMPARE(window.status(), status);
        QVERIFY(window.control<netcalc::CommandButton>(names::copy)->isEnabled());
    }

    // Device commands for the chosen syntax (their texts pinned with the
    // vendors' references in test_prefix_list), both families; "复制"
    // copies them.
    void device_commands_follow_the_syntax_data()
    {
        QTest::addColumn<int>("syntax");
        QTest::addColumn<QString>("commands");
        // Numbering differs by syntax: Cisco starts at 5, the other three at 10. The IPv6 list
        // starts again at the same number because it is a separate list.
        QTest::newRow("cisco") << 0
                               << u"ip prefix-list ROUTES seq 5 permit 192.0.2.0/24\n"
                                  "ipv6 prefix-list ROUTES seq 5 permit 2001:db8::/32 ge 48 le 48"_s;
        QTest::newRow("huawei") << 1
                                << u"ip ip-prefix ROUTES index 10 permit 192.0.2.0 24\n"
                                   "ip ipv6-prefix ROUTES index 10 permit 2001:db8:: 32 greater-equal 48 less-equal 48"_s;
        QTest::newRow("comware 7") << 2
                                   << u"ip prefix-list ROUTES index 10 permit 192.0.2.0 24\n"
                                      "ipv6 prefix-list ROUTES index 10 permit 2001:db8:: 32 greater-equal 48 less-equal 48"_s;
        QTest::newRow("comware 5") << 3
                                   << u"ip ip-prefix ROUTES index 10 permit 192.0.2.0 24\n"
                                      "ip ipv6-prefix ROUTES index 10 permit 2001:db8:: 32 greater-equal 48 less-equal 48"_s;
    }

    void device_commands_follow_the_syntax()
    {
        QFETCH(int, syntax);
        QFETCH(QString, commands);
        PrefixLists window;
        // The 65536 routes are all the /48s of 2001:db8::/32, as 2^(48-32) = 65536, so they shrink
        // to a single line with both length bounds. The lone IPv4 route gives a line without
        // bounds.
        QVERIFY(window.paste(names::routes,
            u"192.0.2.0/24\n"_s + routes_inside(u"2001:db8:%1::/48"_s, 0, 65536)));
        // The commands are compared with no wait in between, so a change of syntax has to rewrite
        // them before setCurrentIndex returns.
        window.control<netcalc::ComboBox>(names::syntax)->setCurrentIndex(syntax);
        QCOMPARE(window.commands(), commands);
        // The clipboard still holds the pasted routes at this point, so the comparison passes only
        // if the click replaced them.
        QTest::mouseClick(window.control<netcalc::CommandButton>(names::copy), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), commands);
    }

    // A name the chosen vendor refuses writes no command and leaves nothing
    // to copy; the status says why.
    void refused_names_data()
    {
        QTest::addColumn<int>("syntax");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("two words") << 0 << u"my list"_s
                                   << u"前缀列表名称应为一个词：ASCII 字母、数字或符号，不含空格、引号和问号"_s;
        // The name has 20 characters, one more than the 19 this syntax accepts.
        QTest::newRow("Comware 5, 20 characters") << 3 << u"ABCDEFGHIJKLMNOPQRST"_s << u"前缀列表名称至多 19 个字符"_s;
    }

    void refused_names()
    {
        QFETCH(int, syntax);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        PrefixLists window;
        auto* copy = window.control<netcalc::CommandButton>(names::copy);
        // No routes are pasted: the opening answer supplies the lines, and only the name decides
        // whether commands are written.
        window.control<netcalc::ComboBox>(names::syntax)->setCurrentIndex(syntax);
        window.control<netcalc::TextBox>(names::name)->setText(name);
        QCOMPARE(window.commands(), QString());
        QVERIFY(!copy->isEnabled());
        // The reason follows a line break, after the text the status already has, so only the end
        // is compared.
        QVERIFY2(window.status().endsWith(u"\n设备命令："_s + reason), qPrintable(window.status()));
        // An accepted name brings the commands back without a new computation being awaited. Both
        // syntaxes used here begin their IPv4 command with "ip", so one check serves both rows.
        window.control<netcalc::TextBox>(names::name)->setText(u"EDGE"_s);
        QVERIFY2(window.commands().startsWith(u"ip"_s) && window.commands().contains(u" EDGE "_s),
            qPrintable(window.commands()));
        QVERIFY(copy->isEnabled());
    }

    // "Which of my routes does this list permit?": each route, the action
    // and the input line of the list line that decided it, 0 for the
    // implicit deny; the list's lines go by their sequence numbers.
    void checked_routes()
    {
        PrefixLists window;
        // Job 1 has to be chosen first: under the opening job the list box is not read, and the
        // paste below would wait for an answer that never comes.
        QVERIFY(window.choose_job(1));
        QVERIFY(window.paste(names::list,
            u"ip prefix-list EDGE seq 10 permit 10.0.0.0/8 le 24\n"
            "ip prefix-list EDGE seq 5 deny 10.1.0.0/16 ge 17\n"
            "ipv6 prefix-list EDGE seq 5 permit 2001:db8::/32 ge 48 le 48"_s));
        QVERIFY(window.paste(names::routes, u"10.1.2.0/24\n10.2.0.0/16\n10.2.0.0/25\n2001:db8:1::/48\n2001:db8::/40"_s));
        QCOMPARE(window.header(), u"路由 动作 决定的行"_s);
        QCOMPARE(window.all_rows(),
            (QStringList{u"10.1.2.0/24 deny 2"_s, u"10.2.0.0/16 permit 1"_s, u"10.2.0.0/25 deny 0"_s,
                u"2001:db8:1::/48 permit 3"_s, u"2001:db8::/40 deny 0"_s}));
        // The three refusals are one by a list line and two by the implicit deny.
        QCOMPARE(window.status(), u"5 条路由：允许 2 条，拒绝 3 条（行号 0 表示隐含的 deny）"_s);
        QCOMPARE(window.commands(), QString());
        QVERIFY(!window.control<netcalc::CommandButton>(names::copy)->isEnabled());
    }

    // "Make this list shorter": the fewest lines permitting the same routes,
    // under the list's own name unless another is typed.
    void shortened_list()
    {
        PrefixLists window;
        QVERIFY(window.choose_job(2));
        // The device prompt before the first command is skipped, and the final line break adds no
        // sixth line to the count of the original.
        QVERIFY(window.paste(names::list,
            u"[HUAWEI] ip ip-prefix CORE index 10 permit 10.0.0.0 24\n"
            "ip ip-prefix CORE index 20 permit 10.0.1.0 24\n"
            "ip ip-prefix CORE index 30 permit 10.0.2.0 24\n"
            "ip ip-prefix CORE index 40 permit 10.0.3.0 24\n"
            "ip ip-prefix CORE index 50 permit 10.0.3.0 24 greater-equal 25 less-equal 25\n"_s));
        QCOMPARE(window.all_rows(), (QStringList{u"1 permit 10.0.0.0/22 24 24"_s, u"2 permit 10.0.3.0/24 25 25"_s}));
        QCOMPARE(window.status(), u"IPv4 前缀列表：2 条，已证明最少；目标 6 条路由\n原列表 5 行"_s);
        // Index 1 is the Huawei syntax. The shortened lines are numbered afresh, 10 and 20,
        // whatever numbers the original had.
        window.control<netcalc::ComboBox>(names::syntax)->setCurrentIndex(1);
        QCOMPARE(window.commands(),
            u"ip ip-prefix CORE index 10 permit 10.0.0.0 22 greater-equal 24 less-equal 24\n"
            "ip ip-prefix CORE index 20 permit 10.0.3.0 24 greater-equal 25 less-equal 25"_s);
    }

    void a_list_permitting_too_many_routes_is_not_shortened()
    {
        PrefixLists window;
        QVERIFY(window.choose_job(2));
        // This one line permits 2^0 + 2^1 + ... + 2^24 = 33554431 routes, far over the limit of
        // 1000000. The refusal still counts as a shown answer, so the paste succeeds.
        QVERIFY(window.paste(names::list, u"ip prefix-list BIG seq 5 permit 10.0.0.0/8 le 32"_s));
        QCOMPARE(window.rows(), 0);
        QCOMPARE(window.status(), u"列表允许的路由多于 1000000 条，不缩短"_s);
        QCOMPARE(window.commands(), QString());
        QVERIFY(!window.control<netcalc::CommandButton>(names::copy)->isEnabled());
        QVERIFY(!window.control<netcalc::CommandButton>(names::send_report)->isEnabled());
    }

    // Lines that cannot be read are named by their number and box; the
    // rest are used.
    void bad_lines_are_listed_and_the_rest_used()
    {
        PrefixLists window;
        QVERIFY(window.paste(names::routes, u"10.0.0.0/24\n10.0.1.1/24\n\n10.0.1.0/24\nten\n10.0.2.0"_s));
        QCOMPARE(window.all_rows(), QStringList{u"1 permit 10.0.0.0/23 24 24"_s});
        QCOMPARE(window.bad_lines().split(u'\n').size(), 3);
        QVERIFY2(window.bad_lines().startsWith(u"路由第 2 行：前缀的主机位不全为零：应为 10.0.1.0/24\n路由第 5 行："_s),
            qPrintable(window.bad_lines()));
        QVERIFY2(window.bad_lines().endsWith(u"……路由共 3 行有错，未使用"_s), qPrintable(window.bad_lines()));
    }

    // A box the chosen job does not read starts no computation: what is
    // shown still answers the job.
    void the_box_the_job_does_not_read_changes_nothing()
    {
        PrefixLists window;
        QSignalSpy shown(window.window(), &netcalc::PrefixListWindow::resultShown);
        // The text is set directly, since paste() would wait for an answer, and here none may
        // come.
        window.control<netcalc::MultiLineTextBox>(names::list)->setPlainText(u"ip prefix-list A deny 0.0.0.0/0 le 32"_s);
        QVERIFY(!shown.wait(300));
        QCOMPARE(window.all_rows(), QStringList{u"1 permit 10.0.0.0/22 24 24"_s});
        QVERIFY(window.choose_job(2));
        window.control<netcalc::MultiLineTextBox>(names::routes)->setPlainText(u"10.9.0.0/16"_s);
        // The spy's wait counts only signals that arrive during it, so the answer to choose_job(2)
        // just above does not disturb this check.
        QVERIFY(!shown.wait(300));
        // The list set earlier is read now that the job needs it. Its one line is a deny, so no
        // route is permitted and the shortened list is empty.
        QCOMPARE(window.status(), u"IPv4 前缀列表：0 条，已证明最少；目标 0 条路由\n原列表 1 行"_s);
    }

    void the_report_goes_to_the_editor_data()
    {
        QTest::addColumn<int>("job");
        QTest::addColumn<QString>("routes");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("report");
        QTest::newRow("generated") << 0 << u"10.0.0.0/24\n10.0.1.0/24\nten\n2001:db8::/48"_s << QString()
            << u"ipv4-toolkit 前缀列表\r\n\r\n"
               "IPv4 前缀列表：1 条，已证明最少；目标 2 条路由\r\npermit  10.0.0.0/23  ge 24 le 24\r\n"
               "IPv6 前缀列表：1 条，已证明最少；目标 1 条路由\r\npermit  2001:db8::/48\r\n\r\n"
               "ip prefix-list ROUTES seq 5 permit 10.0.0.0/23 ge 24 le 24\r\n"
               "ipv6 prefix-list ROUTES seq 5 permit 2001:db8::/48\r\n\r\n"
               "有错的行（未使用）：\r\n路由第 3 行：缺少前缀长度：路由应写成 前缀/长度，如 10.1.0.0/24 或 2001:db8::/48\r\n"_s;
        // The report names the deciding input line, and spells out the implicit deny where the
        // table shows 0. This job writes no commands, so that section is absent.
        QTest::newRow("checked") << 1 << u"10.1.0.0/16\n10.2.0.0/16"_s << u"ip prefix-list A seq 5 permit 10.1.0.0/16"_s
            << u"ipv4-toolkit 前缀列表\r\n\r\n2 条路由：允许 1 条，拒绝 1 条（行号 0 表示隐含的 deny）\r\n"
               "10.1.0.0/16  permit  第 1 行\r\n10.2.0.0/16  deny  隐含的 deny\r\n"_s;
    }

    void the_report_goes_to_the_editor()
    {
        QFETCH(int, job);
        QFETCH(QString, routes);
        QFETCH(QString, list);
        QFETCH(QString, report);
        // Declared before the window so that it outlives it: locals are destroyed in reverse
        // order.
        netcalc::test::InTemporaryDirectory directory;
        PrefixLists window;
        QVERIFY(window.choose_job(job));
        // The row for job 0 has no list, and pasting into a box that job does not read would wait
        // in vain.
        if (!list.isEmpty())
            QVERIFY(window.paste(names::list, list));
        QVERIFY(window.paste(names::routes, routes));
        QTest::mouseClick(window.control<netcalc::CommandButton>(names::send_report), Qt::LeftButton);
        QCOMPARE(window.desktop.shell.requests.size(), 1);
        // The editor is given a bare file name, while the file is read back below through the
        // temporary directory's path.
        QCOMPARE(window.desktop.shell.requests.first().command_line, u"notepad 前缀列表.txt"_s);
        QCOMPARE(window.desktop.shell.requests.first().window, netcalc::ShellWindow::MaximisedWithFocus);
        QCOMPARE(QString::fromUtf8(netcalc::test::read_all(directory.path(u"前缀列表.txt"_s))), report);
    }

    // Cancelled, the lines of the job before are no answer for the job
    // chosen: they go, and nothing is left to copy or send.
    void a_cancelled_answer_leaves_nothing_to_copy()
    {
        PrefixLists window;
        // Shows that there is a line to lose, so the count of 0 below proves it was removed.
        QCOMPARE(window.rows(), 1);
        // Choosing the job and cancelling form one change, with no wait between them that could
        // let the answer arrive first. choose_job() would not do, as it returns only after an
        // answer is shown.
        QVERIFY(window.recomputed([&] {
            window.control<netcalc::OptionButton>(netcalc::element_name(names::jobs, 1))->setChecked(true);
            window.control<netcalc::CommandButton>(names::cancel)->click();
        }));
        QCOMPARE(window.status(), u"已取消"_s);
        QCOMPARE(window.rows(), 0);
        QCOMPARE(window.commands(), QString());
        QVERIFY(!window.control<netcalc::CommandButton>(names::copy)->isEnabled());
        QVERIFY(!window.control<netcalc::CommandButton>(names::send_report)->isEnabled());
    }
};

// The .moc include has to follow the class: Q_OBJECT stands in a .cpp file, so the generated code
// must be compiled together with it.
QTEST_MAIN(TestPrefixListWindow)
#include "test_prefix_list_window.moc"
