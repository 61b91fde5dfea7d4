// The window of set operations and route-table diffs, driven through its
// controls as a user drives them. The expected sets are Python's ipaddress
// answers (address_exclude, collapse_addresses) for the same lists.

#include "forms/choice_controls.h"
#include "forms/multi_line_text_box.h"
#include "forms/simple_controls.h"
#include "forms/text_box.h"
#include "tests/calculators/sets/sets_fixture.h"
#include "tests/support/files.h"
#include "tests/support/test_locale.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
namespace names = netcalc::sets_names;

using netcalc::test::SetsCalculator;

namespace {

constexpr int a_minus_b = 2;
constexpr int complement = 5;
constexpr int wireguard = 2;
constexpr int route_diff = 1;

const QString before_table = uR"(<HUAWEI> display ip routing-table
Destination/Mask    Proto   Pre  Cost      Flags NextHop         Interface
     172.16.0.0/16  Static  60   0          RD   10.1.1.254      Vlanif10
       10.2.0.0/16  OSPF    10   2           D   10.1.1.2        Vlanif10
                    OSPF    10   2           D   10.1.2.2        Vlanif20
       10.3.0.0/16  OSPF    10   3           D   10.1.1.2        Vlanif10)"_s;
const QString after_table = uR"(<HUAWEI> display ip routing-table
Destination/Mask    Proto   Pre  Cost      Flags NextHop         Interface
       10.2.0.0/16  OSPF    10   2           D   10.1.1.2        Vlanif10
       10.3.0.0/16  OSPF    10   3           D   10.1.1.2        Vlanif10
       10.3.8.0/22  Static  60   0          RD   10.1.2.9        Vlanif20)"_s;

} // namespace

class TestSetsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    // A WireGuard peer for everything but the private ranges: 0.0.0.0/0
    // minus RFC 1918's three blocks, as address_exclude and
    // collapse_addresses give it.
    void everything_but_the_private_ranges_as_allowed_ips()
    {
        SetsCalculator calculator;
        QVERIFY(calculator.enter(u"0.0.0.0/0  # everything"_s, u"10.0.0.0/8\n172.16.0.0/12\n192.168.0.0/16"_s));
        QVERIFY(calculator.choose_operation(a_minus_b));
        QVERIFY(calculator.choose_format(wireguard));
        QCOMPARE(calculator.box_text(names::output),
            u"AllowedIPs = 0.0.0.0/5, 8.0.0.0/7, 11.0.0.0/8, 12.0.0.0/6, 16.0.0.0/4, 32.0.0.0/3, 64.0.0.0/2, "
            "128.0.0.0/3, 160.0.0.0/5, 168.0.0.0/6, 172.0.0.0/12, 172.32.0.0/11, 172.64.0.0/10, 172.128.0.0/9, "
            "173.0.0.0/8, 174.0.0.0/7, 176.0.0.0/4, 192.0.0.0/9, 192.128.0.0/11, 192.160.0.0/13, 192.169.0.0/16, "
            "192.170.0.0/15, 192.172.0.0/14, 192.176.0.0/12, 192.192.0.0/10, 193.0.0.0/8, 194.0.0.0/7, "
            "196.0.0.0/6, 200.0.0.0/5, 208.0.0.0/4, 224.0.0.0/3"_s);
        QCOMPARE(calculator.text_of(names::totals), u"IPv4：4 个范围，31 块，4277075968 个地址"_s);
        QCOMPARE(calculator.rows(names::result),
            QStringList({u"0.0.0.0 | 9.255.255.255 | 167772160 | 2"_s, u"11.0.0.0 | 172.15.255.255 | 2702180352 | 9"_s,
                u"172.32.0.0 | 192.167.255.255 | 344457216 | 9"_s, u"192.169.0.0 | 255.255.255.255 | 1062666240 | 11"_s}));
    }

    // IPv6 beside IPv4 on any line, each computed on its own, with counts
    // beyond 64 bits exact.
    void an_ipv6_difference_with_exact_counts()
    {
        SetsCalculator calculator;
        QVERIFY(calculator.choose_operation(a_minus_b));
        QVERIFY(calculator.enter(u"2001:db8::/32, 192.0.2.0/24"_s, u"2001:db8:1::/48\n192.0.2.128/25"_s));
        QCOMPARE(calculator.text_of(names::totals),
            u"IPv4：1 个范围，1 块，128 个地址\nIPv6：2 个范围，16 块，79226953588444722964369244160 个地址"_s);
        QCOMPARE(calculator.rows(names::result),
            QStringList({u"192.0.2.0 | 192.0.2.127 | 128 | 1"_s,
                u"2001:db8:: | 2001:db8:0:ffff:ffff:ffff:ffff:ffff | 1208925819614629174706176 | 1"_s,
                u"2001:db8:2:: | 2001:db8:ffff:ffff:ffff:ffff:ffff:ffff | 79225744662625108335194537984 | 15"_s}));
        const QStringList blocks = calculator.box_text(names::output).split(u'\n');
        QCOMPARE(blocks.size(), 17);
        QCOMPARE(blocks.mid(0, 4),
            QStringList({u"192.0.2.0/25"_s, u"2001:db8::/48"_s, u"2001:db8:2::/47"_s, u"2001:db8:4::/46"_s}));
        QCOMPARE(blocks.last(), u"2001:db8:8000::/33"_s);
    }

    // "A 以外的全部地址" in each family A has, B left out (and its box off).
    void the_complement_of_a()
    {
        SetsCalculator calculator;
        QVERIFY(calculator.enter(u"10.0.0.0/8\n::/1"_s, u"192.168.0.0/16"_s));
        QVERIFY(calculator.choose_operation(complement));
        QCOMPARE(calculator.box_text(names::output),
            u"0.0.0.0/5\n8.0.0.0/7\n11.0.0.0/8\n12.0.0.0/6\n16.0.0.0/4\n32.0.0.0/3\n64.0.0.0/2\n128.0.0.0/1\n"
            "8000::/1"_s);
        QCOMPARE(calculator.text_of(names::totals),
            u"IPv4：2 个范围，8 块，4278190080 个地址\nIPv6：1 个范围，1 块，170141183460469231731687303715884105728 个地址"_s);
        QVERIFY(!calculator.window()->find<netcalc::MultiLineTextBox>(names::second)->isEnabled());
        QCOMPARE(calculator.rows(names::detail), QStringList());
    }

    // The lines of A that share addresses with lines of B, pair by pair,
    // with their texts; a comment and a bad line of their own are no pair.
    void overlapping_lines_pair_by_pair()
    {
        SetsCalculator calculator;
        QVERIFY(calculator.enter(u"10.0.0.0/8   # corporate\n192.0.2.1\nnonsense\n2001:db8::/64"_s,
            u"# servers\n10.1.2.3, 198.51.100.7\n192.0.2.0-192.0.2.9\n2001:db8::5\n10.200.0.0/16"_s));
        QCOMPARE(calculator.rows(names::detail),
            QStringList({u"第 1 行 | 10.0.0.0/8   # corporate | 第 2 行 | 10.1.2.3, 198.51.100.7"_s,
                u"第 1 行 | 10.0.0.0/8   # corporate | 第 5 行 | 10.200.0.0/16"_s,
                u"第 2 行 | 192.0.2.1 | 第 3 行 | 192.0.2.0-192.0.2.9"_s,
                u"第 4 行 | 2001:db8::/64 | 第 4 行 | 2001:db8::5"_s}));
        QCOMPARE(calculator.text_of(names::detail_caption), u"A 与 B 有共同地址的行（4 对）："_s);
        QVERIFY(calculator.box_text(names::bad_lines).startsWith(u"A 第 3 行："_s));
    }

    // Unreadable lines of either list are named with their list and
    // number; the rest is computed.
    void bad_lines_of_both_lists()
    {
        SetsCalculator calculator;
        QVERIFY(calculator.enter(u"10.0.0.0/8\n10.0.0.300"_s, u"router1\n10.0.0.0/9"_s));
        const QStringList bad = calculator.box_text(names::bad_lines).split(u'\n');
        QCOMPARE(bad.size(), 2);
        QVERIFY2(bad[0].startsWith(u"A 第 2 行："_s), qPrintable(bad[0]));
        QVERIFY2(bad[1].startsWith(u"B 第 1 行："_s), qPrintable(bad[1]));
        QCOMPARE(calculator.box_text(names::output), u"10.128.0.0/9"_s);
    }

    // The names the vendors' references allow (the combo's "Cisco ASA" is its
    // seventh choice): Cisco ASA Series Firewall
    // CLI Configuration Guide, "Objects for Access Control" (at most 64
    // characters: letters, digits and .!@#$%^&()-_{}); H3C Comware 7
    // Security Command Reference, "Object group commands" (1 to 31
    // characters). A name refused writes nothing and says why.
    void object_group_names_the_vendors_take_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("problem");
        const QString none;
        QTest::newRow("cisco asa, 64 characters") << 6 << QString(64, u'a') << none;
        QTest::newRow("cisco asa, 65 characters") << 6 << QString(65, u'a') << u"Cisco ASA 地址组的名称最多 64 个字符"_s;
        QTest::newRow("cisco asa, its signs") << 6 << u"VPN_{x}.(1)-!@#$%^&"_s << none;
        QTest::newRow("cisco asa, a star") << 6 << u"VPN*"_s << u"Cisco ASA 地址组的名称只能含字母、数字和 .!@#$%^&()-_{}"_s;
        QTest::newRow("cisco ios, a star") << 3 << u"VPN*"_s << none;
        QTest::newRow("h3c, 31 characters") << 5 << QString(31, u'b') << none;
        QTest::newRow("h3c, 32 characters") << 5 << QString(32, u'b') << u"H3C 地址组的名称最多 31 个字符"_s;
        QTest::newRow("huawei, a quote") << 4 << u"a\"b"_s << u"地址组的名称应为一个词：ASCII 字母、数字或符号，不含空白、引号和“?”"_s;
        QTest::newRow("one a line, any name") << 0 << u"two words"_s << none;
    }

    void object_group_names_the_vendors_take()
    {
        QFETCH(int, format);
        QFETCH(QString, name);
        QFETCH(QString, problem);
        SetsCalculator calculator;
        QVERIFY(calculator.enter(u"192.0.2.0/24"_s, QString()));
        QVERIFY(calculator.choose_format(format));
        auto* box = calculator.window()->find<netcalc::TextBox>(names::name);
        QVERIFY(calculator.recomputed([&] { box->setText(name); }));
        const QString totals = calculator.text_of(names::totals);
        QCOMPARE(totals, problem.isEmpty() ? u"IPv4：1 个范围，1 块，256 个地址"_s : u"IPv4：1 个范围，1 块，256 个地址\n"_s + problem);
        QCOMPARE(calculator.box_text(names::output).isEmpty(), !problem.isEmpty());
    }

    // The object groups are named by the name box; a name no device takes
    // writes nothing, says why, and leaves nothing to copy.
    void the_object_group_takes_its_name()
    {
        SetsCalculator calculator;
        QVERIFY(calculator.enter(u"192.0.2.0/24\n2001:db8::1"_s, u"192.0.2.128/25"_s));
        QVERIFY(calculator.choose_format(3));
        auto* name = calculator.window()->find<netcalc::TextBox>(names::name);
        QVERIFY(calculator.recomputed([name] { name->setText(u"VPN_EXCLUDE"_s); }));
        // Cisco IOS: IPv4 members only, the IPv6 block said to be left out.
        QCOMPARE(calculator.box_text(names::output), u"object-group network VPN_EXCLUDE\n 192.0.2.0 255.255.255.128"_s);
        QVERIFY(calculator.text_of(names::totals)
                    .endsWith(u"\nCisco IOS 的 object-group network 只收 IPv4 地址，结果的 1 个 IPv6 块未写出"_s));
        // Cisco ASA: network-object lines of both families.
        QVERIFY(calculator.choose_format(6));
        QCOMPARE(calculator.box_text(names::output),
            u"object-group network VPN_EXCLUDE\n network-object 192.0.2.0 255.255.255.128\n"
            " network-object host 2001:db8::1"_s);
        QVERIFY(!calculator.text_of(names::totals).contains(u"未写出"_s));
        QVERIFY(calculator.recomputed([name] { name->setText(u"two words"_s); }));
        QCOMPARE(calculator.box_text(names::output), QString());
        QVERIFY(calculator.text_of(names::totals).contains(u"地址组的名称"_s));
        QVERIFY(!calculator.window()->find<netcalc::CommandButton>(names::copy)->isEnabled());
    }

    // A Huawei table before and after: a route added inside another, one
    // removed, an ECMP route down to one path; by longest match 10.2/16
    // and 10.3.8/22 moved and 172.16/16 lost its route.
    void a_route_diff_with_moved_and_lost_blocks()
    {
        SetsCalculator calculator;
        QVERIFY(calculator.choose_job(route_diff));
        QVERIFY(calculator.enter(before_table, after_table));
        QCOMPARE(calculator.rows(names::result),
            QStringList({u"新增 | 10.3.8.0/22 | 无 | 经 10.1.2.9 Vlanif20（Static，优先级 60，开销 0）"_s,
                u"删除 | 172.16.0.0/16 | 经 10.1.1.254 Vlanif10（Static，优先级 60，开销 0） | 无"_s,
                u"变化 | 10.2.0.0/16 | 经 10.1.1.2 Vlanif10、10.1.2.2 Vlanif20（OSPF，优先级 10，开销 2） | "
                "经 10.1.1.2 Vlanif10（OSPF，优先级 10，开销 2）"_s}));
        QCOMPARE(calculator.rows(names::detail),
            QStringList({u"改走别处 | 10.2.0.0/16 | 65536 | 10.1.1.2 Vlanif10、10.1.2.2 Vlanif20 | 10.1.1.2 Vlanif10"_s,
                u"改走别处 | 10.3.8.0/22 | 1024 | 10.1.1.2 Vlanif10 | 10.1.2.9 Vlanif20"_s,
                u"失去路由 | 172.16.0.0/16 | 65536 | 10.1.1.254 Vlanif10 | 无路由"_s}));
        QCOMPARE(calculator.text_of(names::totals), u"IPv4：新增 1 条，删除 1 条，变化 1 条；改走别处 2 块，失去路由 1 块"_s);
        QVERIFY(calculator.box_text(names::output).contains(u"流量失去路由 1 块："_s));
    }

    // A line neither table format reads is named with its table and number.
    void bad_lines_of_a_table()
    {
        SetsCalculator calculator;
        QVERIFY(calculator.choose_job(route_diff));
        QVERIFY(calculator.enter(u"10.0.0.0/8 192.0.2.1\n10.1.0.0/16 192.0.2.2"_s,
            u"10.0.0.0/8 192.0.2.1\n10.1.0.0/33 192.0.2.2\n10.2.0.0/16 192.0.2.3"_s));
        const QString bad = calculator.box_text(names::bad_lines);
        QVERIFY2(bad.startsWith(u"变化后的表 第 2 行："_s), qPrintable(bad));
        QCOMPARE(calculator.rows(names::result).size(), 2); // 10.1/16 removed, 10.2/16 added
    }

    // A paste of 100,000 lines is held whole by its box and computed in
    // full: every other address from 10.0.0.0 on, minus 10.0.0.0/16, which
    // holds 32,768 of them, leaves 67,232 hosts, each a range of its own.
    void a_long_paste_is_computed_whole()
    {
        SetsCalculator calculator;
        QStringList hosts;
        for (int i = 0; i < 100000; ++i)
            hosts.append(u"10.%1.%2.%3"_s.arg(i >> 15).arg((i >> 7) & 255).arg((i & 127) * 2));
        auto* first = calculator.window()->find<netcalc::MultiLineTextBox>(names::first);
        QGuiApplication::clipboard()->setText(hosts.join(u'\n'));
        first->setFocus();
        first->selectAll();
        QVERIFY(calculator.recomputed([first] { QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier); }));
        QVERIFY(first->holds_text());
        QVERIFY(calculator.recomputed(
            [&] { calculator.window()->find<netcalc::MultiLineTextBox>(names::second)->setPlainText(u"10.0.0.0/16"_s); }));
        QCOMPARE(calculator.text_of(names::totals), u"IPv4：67232 个范围，67232 块，67232 个地址"_s);
        QCOMPARE(calculator.rows(names::result).size(), 67232);
        QCOMPARE(calculator.rows(names::detail).size(), 32768);
    }

    // "发送到记事本" writes the whole answer and opens it in the editor.
    void the_report_goes_to_the_editor()
    {
        netcalc::test::InTemporaryDirectory dir;
        SetsCalculator calculator;
        QVERIFY(calculator.enter(u"10.0.0.0/8\nx"_s, u"10.0.0.0/9"_s));
        netcalc::test::click(calculator.window(), names::send_report);
        QCOMPARE(QString::fromUtf8(netcalc::test::read_all(dir.path(u"集合.txt"_s))),
            u"ipv4-toolkit 地址集合与路由表对比\r\n\r\n运算：A − B（差集）\r\n\r\n"
            u"IPv4：1 个范围，1 块，8388608 个地址\r\n\r\n"
            u"地址范围：\r\n  10.128.0.0 - 10.255.255.255（8388608 个地址）\r\n\r\n"
            u"最少的 CIDR 块：\r\n10.128.0.0/9\r\n\r\n"
            u"A 与 B 有共同地址的行（1 对）：\r\n  A 第 1 行与 B 第 1 行\r\n\r\n"
            u"有错的行（未使用）：\r\nA 第 2 行：无法识别：x\r\n"_s);
        QCOMPARE(calculator.desktop.shell.requests.size(), 1);
        QCOMPARE(calculator.desktop.shell.requests.first().command_line, u"notepad 集合.txt"_s);

        QVERIFY(calculator.choose_job(route_diff));
        QVERIFY(calculator.enter(before_table, after_table));
        netcalc::test::click(calculator.window(), names::send_report);
        const QString diff = QString::fromUtf8(netcalc::test::read_all(dir.path(u"路由对比.txt"_s)));
        QVERIFY2(diff.startsWith(u"ipv4-toolkit 地址集合与路由表对比\r\n\r\nIPv4：\r\n  新增路由 1 条：\r\n"_s), qPrintable(diff));
        QVERIFY(diff.contains(u"    172.16.0.0/16（65536 个地址）：10.1.1.254 Vlanif10 → 无路由\r\n"_s));
    }

    // Cancelled, the answer to earlier inputs goes, with nothing to copy
    // or send until the next one.
    void a_cancelled_result_leaves_nothing_to_copy()
    {
        SetsCalculator calculator;
        auto* copy = calculator.window()->find<netcalc::CommandButton>(names::copy);
        auto* send = calculator.window()->find<netcalc::CommandButton>(names::send_report);
        QVERIFY(copy->isEnabled());
        QVERIFY(calculator.recomputed([&] {
            calculator.window()->find<netcalc::MultiLineTextBox>(names::first)->setPlainText(u"10.2.0.0/24"_s);
            // Before the job can answer, which takes the event loop.
            calculator.window()->find<netcalc::CommandButton>(names::cancel)->click();
        }));
        QCOMPARE(calculator.text_of(names::totals), u"已取消"_s);
        QCOMPARE(calculator.rows(names::result), QStringList());
        QCOMPARE(calculator.box_text(names::output), QString());
        QVERIFY(!copy->isEnabled());
        QVERIFY(!send->isEnabled());
        QVERIFY(calculator.enter(u"10.3.0.0/24"_s, QString()));
        QCOMPARE(calculator.box_text(names::output), u"10.3.0.0/24"_s);
        QVERIFY(copy->isEnabled());
    }

    // Each job keeps its own inputs: the lists come back after a diff.
    void each_job_keeps_its_inputs()
    {
        SetsCalculator calculator;
        QVERIFY(calculator.enter(u"10.0.0.0/8"_s, u"10.0.0.0/9"_s));
        QVERIFY(calculator.choose_job(route_diff));
        QCOMPARE(calculator.box_text(names::first), QString());
        QVERIFY(calculator.enter(before_table, after_table));
        QCOMPARE(calculator.text_of(names::first_caption).left(7), u"变化前的路由表"_s);
        QVERIFY(calculator.choose_job(0));
        QCOMPARE(calculator.box_text(names::first), u"10.0.0.0/8"_s);
        QCOMPARE(calculator.box_text(names::second), u"10.0.0.0/9"_s);
        QCOMPARE(calculator.box_text(names::output), u"10.128.0.0/9"_s);
        QVERIFY(calculator.choose_job(route_diff));
        QCOMPARE(calculator.box_text(names::first), before_table);
    }
};

QTEST_MAIN(TestSetsWindow)
#include "test_sets_window.moc"
