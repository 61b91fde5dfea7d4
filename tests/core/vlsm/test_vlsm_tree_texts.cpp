// What the planner's window says of a tree plan beside its table: the
// exact percentages, the utilisation of the last level and of the pool,
// and why a requirement did not fit, in its parent or at the top.

#include "core/vlsm/tree_cells.h"
#include "core/vlsm/tree_planner.h"
#include "core/vlsm/tree_summary.h"
#include "tests/support/test_locale.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using netcalc::address::Uint128;

class TestVlsmTreeTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    // To one place, rounded half up, in 128 bits: a /64 of a /0 is 2^-64.
    void percentages_are_exact_data()
    {
        QTest::addColumn<Uint128>("part");
        QTest::addColumn<Uint128>("whole");
        QTest::addColumn<QString>("text");
        QTest::newRow("an eighth") << Uint128(1) << Uint128(8) << u"12.5%"_s;
        QTest::newRow("18.75 rounds up") << Uint128(3) << Uint128(16) << u"18.8%"_s;
        QTest::newRow("two thirds") << Uint128(2) << Uint128(3) << u"66.7%"_s;
        QTest::newRow("0.049 rounds down") << Uint128(49) << Uint128(100000) << u"0.0%"_s;
        QTest::newRow("0.05 rounds up") << Uint128(5) << Uint128(10000) << u"0.1%"_s;
        QTest::newRow("all of 2^64") << (Uint128(1) << 64) << (Uint128(1) << 64) << u"100.0%"_s;
        QTest::newRow("nothing of nothing") << Uint128(0) << Uint128(0) << u"—"_s;
    }

    void percentages_are_exact()
    {
        QFETCH(Uint128, part);
        QFETCH(Uint128, whole);
        QFETCH(QString, text);
        QCOMPARE(netcalc::vlsm::exact_percent_text(part, whole), text);
    }

    // The last level against its blocks and the top level against the
    // pool: a flat IPv4 plan as the flat planner words it (60 + 25 + 12 + 2
    // hosts in 64 + 32 + 16 + 4 addresses); an IPv6 tree in /64s, A's /62
    // and C's /60 the last level, B a parent.
    void utilisation_data()
    {
        QTest::addColumn<QString>("pool");
        QTest::addColumn<QString>("requirements");
        QTest::addColumn<QString>("text");
        QTest::newRow("flat IPv4") << u"192.168.10.0/24"_s << u"销售部 60\n人事部 25\n12\n2"_s
                                   << u"利用率：主机 99 ÷ 已分配 116 = 85.3%，已分配 116 ÷ 地址池 256 = 45.3%"_s;
        QTest::newRow("an IPv6 tree")
            << u"2001:db8::/48"_s << u"A 3\nB\n  C 12"_s
            << u"利用率：/64 需求 15 ÷ 末级子网 20 = 75.0%，已分配 20 ÷ 地址池 65536 = 0.0%（以 /64 计）"_s;
    }

    void utilisation()
    {
        QFETCH(QString, pool);
        QFETCH(QString, requirements);
        QFETCH(QString, text);
        const auto result = netcalc::vlsm::plan_tree_from_text(pool, requirements, {});
        QCOMPARE(netcalc::vlsm::tree_utilisation_text(result.plan), text);
    }

    // What did not fit, and the room there was: at the top the pool's
    // largest free block, inside a parent that parent's, and below a parent
    // that did not fit, that parent.
    void unplaced_data()
    {
        QTest::addColumn<QString>("pool");
        QTest::addColumn<QString>("requirements");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("the pool's room")
            << u"10.0.0.0/24"_s << u"A 10\n仓库 300"_s << QStringList{u"“仓库” 需要 /23，剩余最大空闲块为 /25"_s};
        QTest::newRow("the pool full") << u"2001:db8::/48"_s << u"A /48\nB 1"_s
                                       << QStringList{u"“B” 需要 /64，地址池已无空闲地址"_s};
        QTest::newRow("a parent's room")
            << u"2001:db8::/48"_s << u"P /60\n  C1 /62\n  C2 /59"_s
            << QStringList{u"“P/C2” 需要 /59，“P” 内剩余最大空闲块为 /61"_s};
        QTest::newRow("a parent full") << u"2001:db8::/48"_s << u"P /60\n  C1 /61\n  C2 /61\n  C3 /62"_s
                                       << QStringList{u"“P/C3” 需要 /62，“P” 内已无空闲地址"_s};
        QTest::newRow("below a parent left out")
            << u"2001:db8::/48"_s << u"X /48\nY /48\n  Z 1"_s
            << QStringList{u"“Y” 需要 /48，地址池已无空闲地址"_s, u"“Y/Z” 的上级 “Y” 未分配"_s};
    }

    void unplaced()
    {
        QFETCH(QString, pool);
        QFETCH(QString, requirements);
        QFETCH(QStringList, texts);
        const auto result = netcalc::vlsm::plan_tree_from_text(pool, requirements, {});
        QCOMPARE(netcalc::vlsm::tree_unplaced_texts(result.plan), texts);
    }

    // What aligning costs, counted by hand, each unit once: a parent sized
    // by its children is rounded from what they would take unaligned, so
    // their rounding is in its own; inside a parent of a size of its own
    // the children's rounding is added. Each row's length before aligning
    // is what its tree would take unaligned.
    void alignment_cost_data()
    {
        QTest::addColumn<QString>("pool");
        QTest::addColumn<QString>("requirements");
        QTest::addColumn<bool>("align");
        QTest::addColumn<QString>("unaligned");
        QTest::addColumn<QString>("text");
        // Three /61s make a /59 (32 /64s); aligned, three /60s need a /58,
        // which a nibble makes a /56: 256 - 32.
        QTest::newRow("IPv6, the children's rounding in their parent's")
            << u"2001:db8::/48"_s << u"北京\n  甲 8\n  乙 8\n  丙 8"_s << true << u"/59|/61|/61|/61"_s
            << u"按半字节对齐多占 224 个 /64（4 块对齐前更小）"_s;
        // 楼: a /25 and a /27 fit a /24; aligned, two /24s make a /23, an
        // octet a /16: 65536 - 256; 丙's /28 a /24: 256 - 16.
        QTest::newRow("IPv4, a parent and a network beside it")
            << u"10.0.0.0/8"_s << u"楼\n  甲 100\n  乙 20\n丙 10"_s << true << u"/24|/25|/27|/28"_s
            << u"按字节对齐多占 65520 个地址（4 块对齐前更小）"_s;
        // P keeps its /56; inside it A's /61 takes a /60 (8 more) and B's
        // /62 a /60 (12 more).
        QTest::newRow("inside a parent of its own size")
            << u"2001:db8::/48"_s << u"P /56\n  A 8\n  B 3"_s << true << u"|/61|/62"_s
            << u"按半字节对齐多占 20 个 /64（2 块对齐前更小）"_s;
        // T holds P's /61 and Q's /61 unaligned, a /60 (16); aligned, two
        // /60s make a /59, a nibble a /56: 240; A's /62 takes a /60 inside
        // P, which has its own size: 12 more.
        QTest::newRow("a parent of its own size inside one sized by its children")
            << u"2001:db8::/48"_s << u"T\n  P /61\n    A 3\n  Q 8"_s << true << u"/60|/61|/62|/61"_s
            << u"按半字节对齐多占 252 个 /64（4 块对齐前更小）"_s;
        QTest::newRow("only the parent rounded") << u"2001:db8::/48"_s << u"P\n  A 16\n  B /60"_s << true << u"/59||"_s
                                         << u"按半字节对齐多占 224 个 /64（1 块对齐前更小）"_s;
        QTest::newRow("already aligned") << u"2001:db8::/48"_s << u"A 16\nB /56"_s << true << u"|"_s
                                         << u"按半字节对齐：没有块因对齐而变大"_s;
        QTest::newRow("not aligned") << u"2001:db8::/48"_s << u"北京\n  甲 8\n  乙 8"_s << false << u"||"_s << QString();
    }

    void alignment_cost()
    {
        QFETCH(QString, pool);
        QFETCH(QString, requirements);
        QFETCH(bool, align);
        QFETCH(QString, unaligned);
        QFETCH(QString, text);
        netcalc::vlsm::TreeOptions options;
        options.align = align;
        const auto result = netcalc::vlsm::plan_tree_from_text(pool, requirements, options);
        QStringList before;
        for (const netcalc::vlsm::TreeSubnet& subnet : result.plan.subnets)
            before.append(subnet.unaligned_length == subnet.block.prefix_length
                    ? QString()
                    : u"/%1"_s.arg(subnet.unaligned_length));
        QCOMPARE(before.join(u'|'), unaligned);
        QCOMPARE(netcalc::vlsm::tree_alignment_text(result.plan), text);
    }

    // A job asked to stop while the requirements are read has no plan.
    void a_stopped_plan_is_none()
    {
        const netcalc::work::StopToken stop([] { return true; });
        QVERIFY(!netcalc::vlsm::plan_tree_from_text(u"2001:db8::/32"_s, u"A 1\nB 2"_s, {}, stop));
        QVERIFY(netcalc::vlsm::plan_tree_from_text(u"2001:db8::/32"_s, u"A 1\nB 2"_s, {}, {}));
    }
};

QTEST_GUILESS_MAIN(TestVlsmTreeTexts)
#include "test_vlsm_tree_texts.moc"
