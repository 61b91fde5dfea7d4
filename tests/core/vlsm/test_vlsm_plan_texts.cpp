// What a plan looks like: the table's cells, the CSV text and the text
// report.

#include "core/vlsm/plan_cells.h"
#include "core/vlsm/plan_report.h"
#include "tests/support/test_locale.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

netcalc::vlsm::PlannerResult office_plan()
{
    return netcalc::vlsm::plan_from_text(u"192.168.10.77/24"_s, u"销售部=60\n人事部=25\n12\n0\n2\n1"_s, {true, 0});
}

} // namespace

class TestVlsmPlanTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void rows_data()
    {
        QTest::addColumn<QString>("pool");
        QTest::addColumn<QString>("requirement");
        QTest::addColumn<QStringList>("row");

        QTest::newRow("a /26")
            << u"192.168.10.0/24"_s << u"销售部 60"_s
            << QStringList{u"销售部"_s, u"60"_s, u"62"_s, u"192.168.10.0/26"_s, u"255.255.255.192"_s,
                   u"0.0.0.63"_s, u"192.168.10.1"_s, u"192.168.10.62"_s, u"192.168.10.63"_s};
        QTest::newRow("a /31 link: both addresses hosts, no broadcast")
            << u"10.0.0.6/31"_s << u"链路 2"_s
            << QStringList{u"链路"_s, u"2"_s, u"2"_s, u"10.0.0.6/31"_s, u"255.255.255.254"_s, u"0.0.0.1"_s,
                   u"10.0.0.6"_s, u"10.0.0.7"_s, u"无"_s};
        QTest::newRow("a /32 loopback")
            << u"10.255.255.255/32"_s << u"lo 1"_s
            << QStringList{u"lo"_s, u"1"_s, u"1"_s, u"10.255.255.255/32"_s, u"255.255.255.255"_s, u"0.0.0.0"_s,
                   u"10.255.255.255"_s, u"10.255.255.255"_s, u"无"_s};
        QTest::newRow("the whole space")
            << u"0.0.0.0/0"_s << u"all 4294967294"_s
            << QStringList{u"all"_s, u"4294967294"_s, u"4294967294"_s, u"0.0.0.0/0"_s, u"0.0.0.0"_s,
                   u"255.255.255.255"_s, u"0.0.0.1"_s, u"255.255.255.254"_s, u"255.255.255.255"_s};
    }

    void rows()
    {
        QFETCH(QString, pool);
        QFETCH(QString, requirement);
        QFETCH(QStringList, row);
        const netcalc::vlsm::PlannerResult result = netcalc::vlsm::plan_from_text(pool, requirement, {true, 0});
        QCOMPARE(result.plan.subnets.size(), std::size_t(1));
        QCOMPARE(netcalc::vlsm::subnet_row(result.plan, 0), row);
    }

    void summary_texts()
    {
        const netcalc::vlsm::Plan plan = office_plan().plan;
        // 64 + 32 + 16 + 2 + 1 given out of 256; 60 + 25 + 12 + 2 + 1 hosts.
        QCOMPARE(netcalc::vlsm::allocation_text(plan), u"已分配 115 个地址，空闲 141 个，地址池共 256 个"_s);
        QCOMPARE(netcalc::vlsm::utilisation_text(plan),
            u"利用率：主机 100 ÷ 已分配 115 = 87.0%，已分配 115 ÷ 地址池 256 = 44.9%"_s);
        QCOMPARE(netcalc::vlsm::free_blocks_text(plan, 2), u"空闲地址块：192.168.10.115/32、192.168.10.116/30 等，共 4 块"_s);
        QCOMPARE(netcalc::vlsm::free_blocks_text(plan, 4),
            u"空闲地址块：192.168.10.115/32、192.168.10.116/30、192.168.10.120/29、192.168.10.128/25"_s);
        QCOMPARE(netcalc::vlsm::free_blocks_text(netcalc::vlsm::plan_from_text(u"10.0.0.0/31"_s, u"2"_s, {true, 0}).plan, 4),
            u"空闲地址块：无"_s);
    }

    void report_lines()
    {
        const QStringList lines = netcalc::vlsm::plan_report_lines(office_plan());
        const QStringList expected{
            u"VLSM 子网规划"_s,
            u"地址池：192.168.10.0/24"_s,
            u"选项：点对点链路用 /31"_s,
            u"地址池说明："_s,
            u"  第 1 行：“192.168.10.77/24” 含主机位，按 192.168.10.0/24 计算"_s,
            QString(),
            u"名称    需求主机数  可用主机数  网络/前缀          掩码             通配符掩码  第一个主机      最后一个主机    广播地址"_s,
            u"销售部  60          62          192.168.10.0/26    255.255.255.192  0.0.0.63    192.168.10.1    192.168.10.62   192.168.10.63"_s,
            u"人事部  25          30          192.168.10.64/27   255.255.255.224  0.0.0.31    192.168.10.65   192.168.10.94   192.168.10.95"_s,
            u"子网 1  12          14          192.168.10.96/28   255.255.255.240  0.0.0.15    192.168.10.97   192.168.10.110  192.168.10.111"_s,
            u"子网 2  2           2           192.168.10.112/31  255.255.255.254  0.0.0.1     192.168.10.112  192.168.10.113  无"_s,
            u"子网 3  1           1           192.168.10.114/32  255.255.255.255  0.0.0.0     192.168.10.114  192.168.10.114  无"_s,
            QString(),
            u"空闲地址块："_s,
            u"  192.168.10.115/32"_s,
            u"  192.168.10.116/30"_s,
            u"  192.168.10.120/29"_s,
            u"  192.168.10.128/25"_s,
            u"已分配 115 个地址，空闲 141 个，地址池共 256 个"_s,
            u"利用率：主机 100 ÷ 已分配 115 = 87.0%，已分配 115 ÷ 地址池 256 = 44.9%"_s,
            u"需求有误："_s,
            u"  第 4 行：主机数必须是正整数"_s,
        };
        QCOMPARE(lines, expected);
    }

    void display_width_counts_wide_characters_twice_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::newRow("ASCII") << u"10.0.0.0/8"_s << 10;
        QTest::newRow("Chinese") << u"销售部"_s << 6;
        QTest::newRow("full-width digits") << u"１２"_s << 4;
        QTest::newRow("a character beyond the basic plane") << u"\U00020000x"_s << 3;
    }

    void display_width_counts_wide_characters_twice()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QCOMPARE(netcalc::vlsm::display_width(text), width);
    }
};

QTEST_GUILESS_MAIN(TestVlsmPlanTexts)
#include "test_vlsm_plan_texts.moc"
