// The VLSM planner driven through its boxes as a user drives it: the
// table, the strip's segments and their clicks, copying rows, the CSV
// file's bytes, the report and the bad lines.

#include "calculators/vlsm/pool_strip.h"
#include "forms/choice_controls.h"
#include "forms/multi_line_text_box.h"
#include "forms/simple_controls.h"
#include "forms/table.h"
#include "forms/text_box.h"
#include "tests/calculators/vlsm/vlsm_fixture.h"
#include "tests/cli/program_run.h"
#include "tests/support/files.h"
#include "tests/support/test_locale.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QFile>
#include <map>

using namespace Qt::Literals::StringLiterals;
namespace names = netcalc::vlsm_names;

using netcalc::test::VlsmPlanner;

namespace {

// 北京, a /48 of its own, holds 一号楼 (sized by its two /60s) and 二号楼;
// 上海 asks for three /64s.
const QString three_levels
    = u"北京 /48\n    一号楼\n        销售部 12\n        人事部 /60\n    二号楼 /56\n上海 3"_s;

} // namespace

class TestVlsmWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void opens_with_its_example_planned()
    {
        VlsmPlanner planner;
        netcalc::VlsmWindow* window = planner.window();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), u"VLSM 子网规划  -- ipv4-toolkit"_s);
        QCOMPARE(planner.column_texts(0), u"销售部|人事部|打印机|链路|链路"_s);
        QCOMPARE(planner.column_texts(3),
            u"192.168.10.0/26|192.168.10.64/27|192.168.10.96/28|192.168.10.112/30|192.168.10.116/30"_s);
    }

    void the_table_follows_the_boxes_data()
    {
        QTest::addColumn<QString>("pool");
        QTest::addColumn<QString>("requirements");
        QTest::addColumn<bool>("point_to_point");
        QTest::addColumn<QString>("networks");
        QTest::addColumn<QString>("broadcasts");

        QTest::newRow("two blocks, the first one first")
            << u"10.0.1.0/25, 10.0.0.0/24"_s << u"A 100\nB 60"_s << false << u"10.0.1.0/25|10.0.0.0/26"_s
            << u"10.0.1.127|10.0.0.63"_s;
        QTest::newRow("links on /31, a loopback on /32")
            << u"10.9.0.0/29"_s << u"R1-R2 2\nlo 1"_s << true << u"10.9.0.0/31|10.9.0.2/32"_s << u"无|无"_s;
        QTest::newRow("spreadsheet rows")
            << u"172.16.0.0 255.255.255.0"_s << u"一楼\t50\r\n二楼\t20\r\n"_s << false
            << u"172.16.0.0/26|172.16.0.64/27"_s << u"172.16.0.63|172.16.0.95"_s;
    }

    void the_table_follows_the_boxes()
    {
        QFETCH(QString, pool);
        QFETCH(QString, requirements);
        QFETCH(bool, point_to_point);
        QFETCH(QString, networks);
        QFETCH(QString, broadcasts);
        VlsmPlanner planner;
        QVERIFY(planner.plan(pool, requirements, point_to_point));
        QCOMPARE(planner.column_texts(3), networks);
        QCOMPARE(planner.column_texts(8), broadcasts);
    }

    // 52 hosts take a /26, and with 20 % growth (63) a /25; 1000 % (572), the
    // top of the range, a /22. What is not a percentage in range plans
    // without growth and says so.
    void growth_is_read_from_its_box_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("committed"); // by an input method in full-width mode
        QTest::addColumn<QString>("network");
        QTest::addColumn<QString>("problems");
        const QString refused = u"预留增长的百分比必须是 0 到 1000 的整数，按 0 计算"_s;
        QTest::newRow("20 %") << u"20"_s << false << u"10.0.0.0/25"_s << u"无"_s;
        QTest::newRow("1000 %, the top") << u"1000"_s << false << u"10.0.0.0/22"_s << u"无"_s;
        QTest::newRow("full-width 1000 from an input method") << u"１０００"_s << true << u"10.0.0.0/22"_s << u"无"_s;
        QTest::newRow("1001 % is past the top") << u"1001"_s << false << u"10.0.0.0/26"_s << refused;
        QTest::newRow("not a number") << u"abc"_s << false << u"10.0.0.0/26"_s << refused;
    }

    void growth_is_read_from_its_box()
    {
        QFETCH(QString, typed);
        QFETCH(bool, committed);
        QFETCH(QString, network);
        QFETCH(QString, problems);
        VlsmPlanner planner;
        netcalc::VlsmWindow* window = planner.window();
        QVERIFY(planner.plan(u"10.0.0.0/16"_s, u"A 52"_s));
        QCOMPARE(planner.column_texts(3), u"10.0.0.0/26"_s);
        auto* percent = window->require<netcalc::TextBox>(names::growth_percent);
        QVERIFY(planner.replanned([&] {
            percent->clear();
            window->require<netcalc::CheckBox>(names::growth)->setChecked(true);
        }));
        QVERIFY(planner.replanned([&] {
            if (!committed) {
                percent->setText(typed);
                return;
            }
            percent->setFocus();
            QInputMethodEvent commit;
            commit.setCommitString(typed);
            QApplication::sendEvent(percent, &commit);
        }));
        QCOMPARE(planner.column_texts(3), network);
        QCOMPARE(window->require<netcalc::MultiLineTextBox>(names::problems)->text(), problems);
    }

    // A network that does not fit has a row of its own, where the plan is read.
    void a_network_that_does_not_fit_has_its_row()
    {
        VlsmPlanner planner;
        QVERIFY(planner.plan(u"10.0.0.0/24"_s, u"A 10\n仓库 300\nB 20"_s));
        QCOMPARE(planner.column_texts(0), u"B|A|仓库"_s);
        QCOMPARE(planner.column_texts(1), u"20|10|300"_s);
        QCOMPARE(planner.column_texts(3), u"10.0.0.0/27|10.0.0.32/28|未分配"_s);
        QCOMPARE(planner.column_texts(8), u"10.0.0.31|10.0.0.47|"_s);
    }

    // However small a subnet's share of the pool, its segment shows: a /30 of
    // a /16 is a few pixels wide at the design size, the free space the rest.
    void a_tiny_subnet_still_shows_on_the_strip()
    {
        VlsmPlanner planner;
        QVERIFY(planner.plan(u"10.0.0.0/16"_s, u"A 2\nB 2"_s));
        auto* strip = planner.window()->findChild<netcalc::PoolStrip*>(names::strip.toString());
        double total = 0;
        int subnets = 0;
        for (const auto& segment : strip->segments()) {
            total += segment.width;
            if (segment.row < 0)
                continue;
            ++subnets;
            QVERIFY2(strip->segment_rect(segment).width() >= 2.5, qPrintable(QString::number(strip->segment_rect(segment).width())));
        }
        QCOMPARE(subnets, 2);
        QCOMPARE(total, 1.0);
        QCOMPARE(strip->segments().front().first, 0.0);
    }

    void bad_lines_are_listed_with_their_numbers()
    {
        VlsmPlanner planner;
        netcalc::VlsmWindow* window = planner.window();
        QVERIFY(planner.plan(u"10.0.0.0/24 abc"_s, u"A 10\nB x\n\nC 0\n仓库 300"_s));
        QCOMPARE(window->require<netcalc::MultiLineTextBox>(names::problems)->text(),
            u"地址池：\r\n第 1 行：“abc” 不是 IPv4 地址块\r\n需求：\r\n第 2 行：主机数必须是正整数\r\n"
            u"第 4 行：主机数必须是正整数"_s);
        QCOMPARE(planner.column_texts(0), u"A|仓库"_s);
        const QString summary = window->require<netcalc::MultiLineTextBox>(names::summary)->text();
        QVERIFY2(summary.endsWith(u"未能分配：\r\n“仓库” 需要 /23，剩余最大空闲块为 /25"_s), qPrintable(summary));
    }

    void each_subnet_is_a_segment_that_selects_its_row()
    {
        VlsmPlanner planner;
        netcalc::VlsmWindow* window = planner.window();
        QVERIFY(planner.plan(u"10.0.0.128/25 10.0.0.0/25"_s, u"A 100\nB 30"_s));
        netcalc::PoolStrip* strip = window->findChild<netcalc::PoolStrip*>(names::strip.toString());
        QVERIFY(strip);
        // A fills the first block (drawn first), B starts the second, the
        // rest of the second is free.
        QCOMPARE(strip->segments().size(), std::size_t(4));
        const auto& a = strip->segments()[0];
        QCOMPARE(a.row, 0);
        QCOMPARE(a.first, 0.0);
        QCOMPARE(a.width, 0.5);
        const auto& b = strip->segments()[1];
        QCOMPARE(b.row, 1);
        QCOMPARE(b.first, 0.5);
        QCOMPARE(b.width, 0.125);
        QCOMPARE(strip->segments()[2].row, -1);
        QCOMPARE(strip->shown_name(a), u"A"_s);

        auto* table = window->require<netcalc::Table>(names::subnets);
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->segment_rect(b).center().toPoint());
        QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(table->selectionModel()->selectedRows().first().row(), 1);
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->segment_rect(a).center().toPoint());
        QCOMPARE(table->selectionModel()->selectedRows().first().row(), 0);
        QCOMPARE(strip->accessibleName(), u"地址池示意图"_s);
        QVERIFY(strip->accessibleDescription().startsWith(u"按地址池的顺序：A 10.0.0.128/25；B 10.0.0.0/27。"_s));
    }

    // A block over pool blocks that join is drawn where each of them lies
    // along the strip: in two pieces when the later block is given first,
    // in one when they are given in address order. Segments read
    // "row@first+width", row -1 free.
    void a_block_over_joined_pool_blocks_is_drawn_in_each_data()
    {
        QTest::addColumn<QString>("pool");
        QTest::addColumn<QString>("requirements");
        QTest::addColumn<QString>("segments");
        QTest::addColumn<QString>("described");
        QTest::newRow("a subnet, the later block first")
            << u"10.0.0.128/25 10.0.0.0/25"_s << u"A 200"_s << u"0@0+0.5 0@0.5+0.5"_s
            << u"按地址池的顺序：A 10.0.0.0/24。"_s;
        QTest::newRow("a subnet, in address order")
            << u"10.0.0.0/25 10.0.0.128/25"_s << u"A 200"_s << u"0@0+1"_s << u"按地址池的顺序：A 10.0.0.0/24。"_s;
        QTest::newRow("free space, the later block first")
            << u"10.0.0.128/25 10.0.0.0/25"_s << u"A 1000"_s << u"-1@0+0.5 -1@0.5+0.5"_s << u"按地址池的顺序：。"_s;
    }

    void a_block_over_joined_pool_blocks_is_drawn_in_each()
    {
        QFETCH(QString, pool);
        QFETCH(QString, requirements);
        QFETCH(QString, segments);
        QFETCH(QString, described);
        VlsmPlanner planner;
        QVERIFY(planner.plan(pool, requirements));
        auto* strip = planner.window()->findChild<netcalc::PoolStrip*>(names::strip.toString());
        QStringList shown;
        for (const auto& segment : strip->segments())
            shown.append(u"%1@%2+%3"_s.arg(segment.row).arg(segment.first).arg(segment.width));
        QCOMPARE(shown.join(u' '), segments);
        QVERIFY2(strip->accessibleDescription().startsWith(described), qPrintable(strip->accessibleDescription()));
    }

    // Cancelled, the plan of earlier boxes is no plan for these: it goes,
    // and there is nothing to export or send until the next plan.
    void a_cancelled_plan_leaves_nothing_to_export()
    {
        VlsmPlanner planner;
        netcalc::VlsmWindow* window = planner.window();
        auto* csv = window->require<netcalc::CommandButton>(names::export_csv);
        auto* report = window->require<netcalc::CommandButton>(names::send_report);
        QVERIFY(csv->isEnabled());
        QVERIFY(planner.replanned([&] {
            window->require<netcalc::TextBox>(names::pool)->setText(u"10.0.0.0/16"_s);
            // Before the job can answer, which takes the event loop.
            window->require<netcalc::CommandButton>(names::cancel)->click();
        }));
        QCOMPARE(planner.column_texts(0), QString());
        QCOMPARE(window->require<netcalc::MultiLineTextBox>(names::summary)->text(), u"已取消"_s);
        QVERIFY(!csv->isEnabled());
        QVERIFY(!report->isEnabled());
        QVERIFY(planner.plan(u"10.0.0.0/24"_s, u"A 10"_s));
        QCOMPARE(planner.column_texts(3), u"10.0.0.0/28"_s);
        QVERIFY(csv->isEnabled());
        QVERIFY(report->isEnabled());
    }

    void selected_rows_copy_as_tab_separated_text()
    {
        VlsmPlanner planner;
        netcalc::VlsmWindow* window = planner.window();
        QVERIFY(planner.plan(u"10.0.0.0/29"_s, u"R1 2\nR2 2"_s, true));
        auto* table = window->require<netcalc::Table>(names::subnets);
        table->setFocus();
        QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
            u"名称\t需求主机数\t可用主机数\t网络/前缀\t掩码\t通配符掩码\t第一个主机\t最后一个主机\t广播地址\t可扩大\n"
            u"R1\t2\t2\t10.0.0.0/31\t255.255.255.254\t0.0.0.1\t10.0.0.0\t10.0.0.1\t无\t0\n"
            u"R2\t2\t2\t10.0.0.2/31\t255.255.255.254\t0.0.0.1\t10.0.0.2\t10.0.0.3\t无\t0\n"_s);
    }

    void the_csv_file_is_utf8_with_a_byte_order_mark()
    {
        netcalc::test::InTemporaryDirectory dir;
        VlsmPlanner planner;
        QVERIFY(planner.plan(u"10.0.0.0/24"_s, u"销售部, 一楼\t10"_s));
        const QString path = dir.path(u"导出.csv"_s);
        QVERIFY(planner.click_choosing_file(names::export_csv, u"csv_dialog"_s, path));
        // The tree's file: its level and path beside the flat plan's
        // columns; the /28 can double four times before it fills the /24.
        QCOMPARE(netcalc::test::read_all(path),
            QByteArray("\xEF\xBB\xBF")
                + u"层级,路径,名称,需求主机数,可用主机数,网络/前缀,掩码,通配符掩码,第一个主机,最后一个主机,广播地址,可原地扩大次数\r\n"
                  u"0,\"销售部, 一楼\",\"销售部, 一楼\",10,14,10.0.0.0/28,255.255.255.240,0.0.0.15,10.0.0.1,10.0.0.14,"
                  u"10.0.0.15,4\r\n"_s.toUtf8());
        QVERIFY(planner.desktop.messages.messages.isEmpty());
    }

    void the_report_is_written_and_opened()
    {
        netcalc::test::InTemporaryDirectory dir;
        VlsmPlanner planner;
        netcalc::VlsmWindow* window = planner.window();
        QVERIFY(planner.plan(u"10.0.0.0/30"_s, u"a 2\nb 2"_s));
        netcalc::test::click(window, names::send_report);
        const QString report = QString::fromUtf8(netcalc::test::read_all(dir.path(u"子网规划.txt"_s)));
        QVERIFY2(report.startsWith(u"VLSM 子网规划\r\n地址池：10.0.0.0/30\r\n分配方式：紧凑分配"_s), qPrintable(report));
        QVERIFY2(report.contains(u"\r\na  10.0.0.0/30  4 个地址  可原地扩大 0 次\r\n"_s), qPrintable(report));
        QVERIFY2(report.endsWith(u"未分配：b（需要 /30）\r\n"_s), qPrintable(report));
        QCOMPARE(planner.desktop.shell.requests.size(), 1);
        QCOMPARE(planner.desktop.shell.requests.first().command_line, u"notepad 子网规划.txt"_s);
        QCOMPARE(planner.desktop.shell.requests.first().file, u"子网规划.txt"_s);
    }
    // A three-level IPv6 plan: 北京 a /48 of its own holding 一号楼, a parent
    // sized by its two /60s (a /59, on a nibble a /56), and 二号楼 /56; 上海's
    // three /64s take a /62, on a nibble a /60. Packed, each level largest
    // first from its parent's lowest address; sparse, siblings of one size
    // in RFC 3531's leftmost order (slot 0, then the middle: 1000…).
    // Blocks and zones as Python's ipaddress derives them.
    void a_three_level_ipv6_plan_data()
    {
        QTest::addColumn<bool>("sparse");
        QTest::addColumn<bool>("aligned");
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("networks");
        QTest::addColumn<QString>("doubling");
        QTest::addColumn<QString>("unaligned");
        QTest::newRow("packed, on nibbles")
            << false << true << u"北京|　一号楼|　　销售部|　　人事部|　二号楼|上海"_s
            << u"2001:db8::/48|2001:db8::/56|2001:db8::/60|2001:db8:0:10::/60|2001:db8:0:100::/56|2001:db8:1::/60"_s
            << u"0|0|0|0|0|12"_s << u"|/59||||/62"_s;
        QTest::newRow("sparse, on nibbles")
            << true << true << u"北京|　一号楼|　　销售部|　　人事部|　二号楼|上海"_s
            << u"2001:db8::/48|2001:db8::/56|2001:db8::/60|2001:db8:0:80::/60|2001:db8:0:8000::/56|2001:db8:8000::/60"_s
            << u"15|7|3|3|7|27"_s << u"|/59||||/62"_s;
        // Unaligned, 二号楼 /56 is larger than 一号楼 /59 and goes first.
        QTest::newRow("packed, not aligned")
            << false << false << u"北京|　二号楼|　一号楼|　　销售部|　　人事部|上海"_s
            << u"2001:db8::/48|2001:db8::/56|2001:db8:0:100::/59|2001:db8:0:100::/60|2001:db8:0:110::/60|2001:db8:1::/62"_s
            << u"0|0|3|0|0|14"_s << u"|||||"_s;
    }

    void a_three_level_ipv6_plan()
    {
        QFETCH(bool, sparse);
        QFETCH(bool, aligned);
        QFETCH(QString, names);
        QFETCH(QString, networks);
        QFETCH(QString, doubling);
        QFETCH(QString, unaligned);
        VlsmPlanner planner;
        netcalc::VlsmWindow* window = planner.window();
        auto* align = window->require<netcalc::CheckBox>(names::align);
        QVERIFY(planner.plan(u"2001:db8::/32"_s, three_levels));
        // The pool's family sets the alignment box: IPv6 on nibbles.
        QCOMPARE(align->text(), u"按半字节对齐"_s);
        QVERIFY(align->isChecked());
        if (!aligned)
            QVERIFY(planner.replanned([&] { align->setChecked(false); }));
        if (sparse)
            QVERIFY(planner.replanned([&] { window->require<netcalc::CheckBox>(names::sparse)->setChecked(true); }));
        QCOMPARE(planner.column_texts(0), names);
        QCOMPARE(planner.column_texts(2), networks);
        QCOMPARE(planner.column_texts(5), doubling);
        QCOMPARE(planner.column_texts(6), unaligned);
    }

    // The columns of the IPv6 plan beside its blocks: what was asked, the
    // /64s, how much of each block is used (children's blocks of a parent,
    // /64s asked of a leaf; nothing for a size given outright) and its
    // reverse zone.
    void an_ipv6_plan_counts_in_64s()
    {
        VlsmPlanner planner;
        QVERIFY(planner.plan(u"2001:db8::/32"_s, three_levels));
        QCOMPARE(planner.column_texts(1), u"/48||12|/60|/56|3"_s);
        QCOMPARE(planner.column_texts(3), u"65536|256|16|16|256|16"_s);
        QCOMPARE(planner.column_texts(4), u"0.8%|12.5%|75.0%|||18.8%"_s);
        QCOMPARE(planner.column_texts(7),
            u"0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa|0.0.0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa|"
            u"0.0.0.0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa|1.0.0.0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa|"
            u"1.0.0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa|0.0.0.1.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa"_s);
        const QString summary = planner.window()->require<netcalc::MultiLineTextBox>(names::summary)->text();
        // What the top level leaves of the /32, fewest blocks (27 of them).
        QVERIFY2(summary.startsWith(u"空闲地址块：2001:db8:1:10::/60、2001:db8:1:20::/59、2001:db8:1:40::/58、"_s),
            qPrintable(summary));
        QVERIFY2(summary.contains(u" 等，共 27 块\r\n已分配 65552 个 /64，空闲 4294901744 个，地址池共 4294967296 个\r\n"_s),
            qPrintable(summary));
        // 一号楼's /59 took a /56 (224 /64s more), 上海's /62 a /60 (12 more);
        // 北京 keeps the /48 it asked for.
        QVERIFY2(summary.contains(u"按半字节对齐多占 236 个 /64（2 块对齐前更小）"_s), qPrintable(summary));
    }

    // The alignment box follows the pool's family: octets for IPv4, off
    // until asked, where a /26 then takes a /24. /31 links are IPv4's.
    void ipv4_aligns_on_octets_when_asked()
    {
        VlsmPlanner planner;
        netcalc::VlsmWindow* window = planner.window();
        auto* align = window->require<netcalc::CheckBox>(names::align);
        auto* point_to_point = window->require<netcalc::CheckBox>(names::point_to_point);
        QVERIFY(planner.plan(u"2001:db8::/32"_s, u"A 3"_s));
        QVERIFY(!point_to_point->isEnabled());
        QVERIFY(planner.plan(u"10.0.0.0/16"_s, u"A 60\nB 10"_s));
        QVERIFY(point_to_point->isEnabled());
        QCOMPARE(align->text(), u"按字节对齐"_s);
        QVERIFY(!align->isChecked());
        QCOMPARE(planner.column_texts(3), u"10.0.0.0/26|10.0.0.64/28"_s);
        QVERIFY(planner.replanned([&] { align->setChecked(true); }));
        QCOMPARE(planner.column_texts(3), u"10.0.0.0/24|10.0.1.0/24"_s);
    }

    // Each level of the tree is a band of the strip, the children inside
    // their parent's segment; a child's segment selects its row. Levels
    // read "row:band", parents "child<parent".
    void the_strip_shows_each_level_in_a_band_data()
    {
        QTest::addColumn<QString>("pool");
        QTest::addColumn<QString>("requirements");
        QTest::addColumn<QString>("levels");
        QTest::addColumn<QString>("parents");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QString>("described");
        QTest::newRow("IPv6, three levels")
            << u"2001:db8::/32"_s << three_levels << u"0:0 5:0 1:1 4:1 2:2 3:2"_s << u"1<0 2<1 3<1 4<0"_s << 3
            << u"按地址池的顺序：北京 2001:db8::/48；上海 2001:db8:1::/60；北京/一号楼 2001:db8::/56；"_s;
        // B, sized by its two /27s, starts half way along.
        QTest::newRow("IPv4, a parent in the middle")
            << u"10.0.0.0/24"_s << u"A 100\nB\n  B1 20\n  B2 20"_s << u"0:0 1:0 2:1 3:1"_s << u"2<1 3<1"_s << 3
            << u"按地址池的顺序：A 10.0.0.0/25；B 10.0.0.128/26；B/B1 10.0.0.128/27；B/B2 10.0.0.160/27。"_s;
    }

    void the_strip_shows_each_level_in_a_band()
    {
        QFETCH(QString, pool);
        QFETCH(QString, requirements);
        QFETCH(QString, levels);
        QFETCH(QString, parents);
        QFETCH(int, clicked);
        QFETCH(QString, described);
        VlsmPlanner planner;
        netcalc::VlsmWindow* window = planner.window();
        QVERIFY(planner.plan(pool, requirements));
        auto* strip = window->findChild<netcalc::PoolStrip*>(names::strip.toString());
        std::map<int, netcalc::PoolStrip::Segment> by_row;
        QStringList shown;
        int deepest = 0;
        for (const auto& segment : strip->segments()) {
            if (segment.row < 0)
                continue;
            by_row[segment.row] = segment;
            shown.append(u"%1:%2"_s.arg(segment.row).arg(segment.level));
            deepest = std::max(deepest, segment.level);
        }
        QCOMPARE(shown.join(u' '), levels);
        QCOMPARE(strip->band_count(), deepest + 1);
        for (const QString& pair : parents.split(u' ')) {
            const auto& child = by_row.at(pair.section(u'<', 0, 0).toInt());
            const auto& holder = by_row.at(pair.section(u'<', 1, 1).toInt());
            QVERIFY2(child.first >= holder.first - 1e-12 && child.first + child.width <= holder.first + holder.width + 1e-12,
                qPrintable(pair));
            QVERIFY(strip->segment_rect(child).top() >= strip->segment_rect(holder).bottom() - 0.5);
        }
        auto* table = window->require<netcalc::Table>(names::subnets);
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->segment_rect(by_row.at(clicked)).center().toPoint());
        QCOMPARE(table->selectionModel()->selectedRows().first().row(), clicked);
        QVERIFY2(strip->accessibleDescription().startsWith(described), qPrintable(strip->accessibleDescription()));
    }

    // Exported and read back, the plan is the same: its table, and its
    // file byte for byte when exported again; the command line's check
    // finds the file clean against the same pool, and its --csv of the
    // same boxes is that file, byte for byte.
    void an_exported_plan_reads_back_the_same_data()
    {
        QTest::addColumn<QString>("pool"); // none: the boxes as the window opens
        QTest::addColumn<QString>("requirements");
        QTest::addColumn<bool>("sparse");
        QTest::addColumn<QList<int>>("columns"); // name, asked, network, can double
        QTest::newRow("IPv6, three levels, sparse")
            << u"2001:db8::/32"_s << three_levels << true << QList<int>{0, 1, 2, 5};
        QTest::newRow("IPv4 by paths, names with commas and quotes")
            << u"10.0.0.0/16"_s << u"园区/一楼, 东=100\n园区/\"二楼\"=50\n机房=/26"_s << false << QList<int>{0, 1, 3, 9};
        QTest::newRow("the example it opens with, two links of one name")
            << QString() << QString() << false << QList<int>{0, 1, 3, 9};
    }

    void an_exported_plan_reads_back_the_same()
    {
        QFETCH(QString, pool);
        QFETCH(QString, requirements);
        QFETCH(bool, sparse);
        QFETCH(QList<int>, columns);
        netcalc::test::InTemporaryDirectory dir;
        VlsmPlanner planner;
        netcalc::VlsmWindow* window = planner.window();
        const auto shown = [&] {
            QStringList texts;
            for (const int column : columns)
                texts.append(planner.column_texts(column));
            return texts.join(u'\n');
        };
        if (!pool.isNull())
            QVERIFY(planner.plan(pool, requirements));
        if (sparse)
            QVERIFY(planner.replanned([&] { window->require<netcalc::CheckBox>(names::sparse)->setChecked(true); }));
        const QString planned = shown();
        const QString first = dir.path(u"规划.csv"_s), second = dir.path(u"再次.csv"_s);
        QVERIFY(planner.click_choosing_file(names::export_csv, u"csv_dialog"_s, first));
        const netcalc::test::Run check = netcalc::test::run_program(
            {u"vlsm"_s, u"--check"_s, first, window->require<netcalc::TextBox>(names::pool)->text()});
        QCOMPARE(check.err, QString());
        QCOMPARE(check.status, 0);
        // The command line planning the same boxes writes the same file.
        QStringList csv{u"vlsm"_s, u"--csv"_s, window->require<netcalc::TextBox>(names::pool)->text()};
        if (sparse)
            csv.insert(1, u"--sparse"_s);
        const netcalc::test::Run same = netcalc::test::run_program(
            csv, window->require<netcalc::MultiLineTextBox>(names::requirements)->text().toUtf8());
        QCOMPARE(same.status, 0);
        QCOMPARE(same.raw_out, netcalc::test::read_all(first));
        // Changing the boxes first: what shows after is the file's plan.
        QVERIFY(planner.replanned([&] { window->require<netcalc::MultiLineTextBox>(names::requirements)->setText(u"X 1"_s); }));
        bool answered = false;
        QVERIFY(planner.replanned([&] { answered = planner.click_choosing_file(names::import_csv, u"csv_open_dialog"_s, first); }));
        QVERIFY(answered);
        QCOMPARE(shown(), planned);
        QCOMPARE(window->require<netcalc::MultiLineTextBox>(names::problems)->text(), u"无"_s);
        QVERIFY(window->require<netcalc::MultiLineTextBox>(names::summary)->text().startsWith(u"已导入 规划.csv，检查无误\r\n空闲地址块："_s));
        QVERIFY(planner.click_choosing_file(names::export_csv, u"csv_dialog"_s, second));
        QCOMPARE(netcalc::test::read_all(second), netcalc::test::read_all(first));
    }

    // A sheet with faults, in either encoding and separator, is no plan:
    // each fault is listed with its line in the file, the titles line 1.
    void an_imported_sheet_lists_its_faults_by_line_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QString rows = u"名称\t子网\n北京\t2001:db8::/48\n上海\t2001:db9::/48\n北京/销售部\t2001:db8:1::/60\n"
                             u"广州\t2001:db8::/56\n深圳\t2001:db8:2::1/64\n"_s;
        // The rows in GBK, written out: Qt for Windows has no GBK encoder.
        QTest::newRow("GBK, tabs") << QByteArray(
            "\xC3\xFB\xB3\xC6\t\xD7\xD3\xCD\xF8\n\xB1\xB1\xBE\xA9\t2001:db8::/48\n\xC9\xCF\xBA\xA3\t2001:db9::/48\n"
            "\xB1\xB1\xBE\xA9/\xCF\xFA\xCA\xDB\xB2\xBF\t2001:db8:1::/60\n\xB9\xE3\xD6\xDD\t2001:db8::/56\n"
            "\xC9\xEE\xDB\xDA\t2001:db8:2::1/64\n");
        QTest::newRow("UTF-8 with a byte order mark, commas")
            << QByteArray("\xEF\xBB\xBF") + QString(rows).replace(u'\t', u',').replace(u"\n"_s, u"\r\n"_s).toUtf8();
    }

    void an_imported_sheet_lists_its_faults_by_line()
    {
        QFETCH(QByteArray, bytes);
        netcalc::test::InTemporaryDirectory dir;
        const QString path = dir.path(u"地址规划.csv"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        VlsmPlanner planner;
        netcalc::VlsmWindow* window = planner.window();
        QVERIFY(planner.plan(u"2001:db8::/32"_s, u"A 1"_s));
        bool answered = false;
        QVERIFY(planner.replanned([&] { answered = planner.click_choosing_file(names::import_csv, u"csv_open_dialog"_s, path); }));
        QVERIFY(answered);
        const QString problems = window->require<netcalc::MultiLineTextBox>(names::problems)->text();
        QVERIFY2(problems.startsWith(u"导入 地址规划.csv：\r\n第 3 行："_s), qPrintable(problems));
        const QStringList lines = problems.split(u"\r\n"_s);
        QCOMPARE(lines.size(), 5);
        for (int i = 1; i < lines.size(); ++i)
            QVERIFY2(lines[i].startsWith(u"第 %1 行："_s.arg(i + 2)), qPrintable(lines[i]));
        QVERIFY2(lines[1].contains(u"2001:db9::/48"_s), qPrintable(lines[1]));
        QVERIFY2(lines[2].contains(u"北京"_s), qPrintable(lines[2]));
        QVERIFY2(lines[3].contains(u"第 2 行"_s), qPrintable(lines[3]));
        QVERIFY2(lines[4].contains(u"主机位"_s), qPrintable(lines[4]));
        QCOMPARE(planner.column_texts(0), QString());
        QCOMPARE(window->require<netcalc::MultiLineTextBox>(names::summary)->text(),
            u"导入的 地址规划.csv 有 4 处问题，见“有误的行”"_s);
        QVERIFY(!window->require<netcalc::CommandButton>(names::export_csv)->isEnabled());
    }
};

QTEST_MAIN(TestVlsmWindow)
#include "test_vlsm_window.moc"
