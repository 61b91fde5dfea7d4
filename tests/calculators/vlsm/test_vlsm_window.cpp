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
#include "tests/support/files.h"
#include "tests/support/test_locale.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
namespace names = netcalc::vlsm_names;

using netcalc::test::VlsmPlanner;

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
        netcalc::VlsmWindow* window = planner.window();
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
            u"名称\t需求主机数\t可用主机数\t网络/前缀\t掩码\t通配符掩码\t第一个主机\t最后一个主机\t广播地址\n"
            u"R1\t2\t2\t10.0.0.0/31\t255.255.255.254\t0.0.0.1\t10.0.0.0\t10.0.0.1\t无\n"
            u"R2\t2\t2\t10.0.0.2/31\t255.255.255.254\t0.0.0.1\t10.0.0.2\t10.0.0.3\t无\n"_s);
    }

    void the_csv_file_is_utf8_with_a_byte_order_mark()
    {
        netcalc::test::InTemporaryDirectory dir;
        VlsmPlanner planner;
        netcalc::VlsmWindow* window = planner.window();
        QVERIFY(planner.plan(u"10.0.0.0/24"_s, u"销售部, 一楼\t10"_s));
        const QString path = dir.path(u"导出.csv"_s);
        bool answered = false;
        // The save dialog is modal: answer it once it is up.
        QTimer::singleShot(0, window, [&] {
            auto* dialog = window->findChild<QFileDialog*>(u"csv_dialog"_s);
            if (!dialog)
                return;
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept(); // through the dialog, as its save button does
            answered = true;
        });
        netcalc::test::click(window, names::export_csv);
        QVERIFY(answered);
        QCOMPARE(netcalc::test::read_all(path),
            QByteArray("\xEF\xBB\xBF")
                + u"名称,需求主机数,可用主机数,网络/前缀,掩码,通配符掩码,第一个主机,最后一个主机,广播地址\r\n"
                  u"\"销售部, 一楼\",10,14,10.0.0.0/28,255.255.255.240,0.0.0.15,10.0.0.1,10.0.0.14,10.0.0.15\r\n"_s
                      .toUtf8());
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
        QVERIFY2(report.startsWith(u"VLSM 子网规划\r\n地址池：10.0.0.0/30\r\n选项：无\r\n\r\n名称"_s), qPrintable(report));
        QVERIFY2(report.endsWith(u"未能分配：\r\n  “b” 需要 /30，地址池已无空闲地址\r\n"_s), qPrintable(report));
        QCOMPARE(planner.desktop.shell.requests.size(), 1);
        QCOMPARE(planner.desktop.shell.requests.first().command_line, u"notepad 子网规划.txt"_s);
        QCOMPARE(planner.desktop.shell.requests.first().file, u"子网规划.txt"_s);
    }
};

QTEST_MAIN(TestVlsmWindow)
#include "test_vlsm_window.moc"
