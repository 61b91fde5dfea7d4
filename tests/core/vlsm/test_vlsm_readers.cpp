// The pool and requirement readers: what each way of writing gives, and
// every bad line named with its number and reason while the rest is read.

#include "core/vlsm/pool_reader.h"
#include "core/vlsm/requirement_reader.h"
#include "tests/support/test_locale.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList block_texts(const std::vector<netcalc::address::CidrBlock>& blocks)
{
    QStringList texts;
    for (const netcalc::address::CidrBlock& block : blocks)
        texts.append(netcalc::address::cidr_text(block));
    return texts;
}

// "name=hosts@line" for each requirement.
QStringList requirement_texts(const std::vector<netcalc::vlsm::Requirement>& requirements)
{
    QStringList texts;
    for (const netcalc::vlsm::Requirement& requirement : requirements)
        texts.append(u"%1=%2@%3"_s.arg(requirement.name).arg(requirement.hosts).arg(requirement.line));
    return texts;
}

} // namespace

class TestVlsmReaders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void pool_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("blocks");
        QTest::addColumn<QStringList>("problems");
        QTest::addColumn<QStringList>("adjustments");

        const QStringList none;
        QTest::newRow("one CIDR block") << u"192.168.10.0/24"_s << QStringList{u"192.168.10.0/24"_s} << none << none;
        QTest::newRow("address and dotted mask")
            << u"10.0.0.0 255.255.0.0"_s << QStringList{u"10.0.0.0/16"_s} << none << none;
        QTest::newRow("dotted mask after the slash")
            << u"10.0.0.0/255.255.255.252"_s << QStringList{u"10.0.0.0/30"_s} << none << none;
        QTest::newRow("commas, blanks and lines, order kept")
            << u"10.2.0.0/16,10.1.0.0/16 172.16.0.0 255.240.0.0\n\n  192.168.0.0/24，10.9.0.0/24、10.8.0.0/24\r\n"_s
            << QStringList{u"10.2.0.0/16"_s, u"10.1.0.0/16"_s, u"172.16.0.0/12"_s, u"192.168.0.0/24"_s,
                   u"10.9.0.0/24"_s, u"10.8.0.0/24"_s}
            << none << none;
        QTest::newRow("address and wildcard, as the other lists read it")
            << u"10.1.0.0 0.0.255.255, 10.2.0.0 0.255.0.255"_s << QStringList{u"10.1.0.0/16"_s}
            << QStringList{u"第 1 行：“10.2.0.0 0.255.0.255” 的通配符 0.255.0.255 不连续"_s} << none;
        QTest::newRow("full-width digits, full stops and slash")
            << u"１９２。１６８．１０｡０／２４"_s << QStringList{u"192.168.10.0/24"_s} << none << none;
        QTest::newRow("the whole address space")
            << u"0.0.0.0/0 "_s << QStringList{u"0.0.0.0/0"_s} << none << none;
        QTest::newRow("host bits set: taken as the network and said")
            << u"192.168.10.77/24"_s << QStringList{u"192.168.10.0/24"_s} << none
            << QStringList{u"第 1 行：“192.168.10.77/24” 含主机位，按 192.168.10.0/24 计算"_s};
        QTest::newRow("host bits set under a dotted mask")
            << u"\n10.1.2.3 255.255.0.0"_s << QStringList{u"10.1.0.0/16"_s} << none
            << QStringList{u"第 2 行：“10.1.2.3 255.255.0.0” 含主机位，按 10.1.0.0/16 计算"_s};
        QTest::newRow("bad pieces reported, good ones kept")
            << u"10.0.0.0/8 abc\n172.16.0.0\n192.168.1.0/33 192.168.2.0/24\n10.0.0.0 255.0.255.0"_s
            << QStringList{u"10.0.0.0/8"_s, u"192.168.2.0/24"_s}
            << QStringList{u"第 1 行：“abc” 不是 IPv4 地址块"_s, u"第 2 行：“172.16.0.0” 缺少前缀长度或掩码"_s,
                   u"第 3 行：“192.168.1.0/33” 的前缀长度必须在 0 到 32 之间"_s,
                   u"第 4 行：“10.0.0.0 255.0.255.0” 的掩码 255.0.255.0 不连续"_s}
            << none;
        QTest::newRow("octet above 255, slash without a length")
            << u"192.168.256.0/24 10.0.0.0/"_s << QStringList{}
            << QStringList{u"第 1 行：“192.168.256.0/24” 不是 IPv4 地址块"_s,
                   u"第 1 行：“10.0.0.0/” 的前缀长度必须在 0 到 32 之间"_s}
            << none;
        QTest::newRow("overlaps with an earlier block, either way round")
            << u"10.0.0.0/16\n10.0.5.0/24\n10.0.0.0/8\n10.0.0.0/16\n10.1.0.0/16"_s
            << QStringList{u"10.0.0.0/16"_s, u"10.1.0.0/16"_s}
            << QStringList{u"第 2 行：10.0.5.0/24 与第 1 行的 10.0.0.0/16 重叠，未计入"_s,
                   u"第 3 行：10.0.0.0/8 与第 1 行的 10.0.0.0/16 重叠，未计入"_s,
                   u"第 4 行：10.0.0.0/16 与第 1 行的 10.0.0.0/16 重叠，未计入"_s}
            << none;
        QTest::newRow("touching blocks do not overlap")
            << u"10.0.1.0/24 10.0.0.0/24 10.0.2.0/23"_s
            << QStringList{u"10.0.1.0/24"_s, u"10.0.0.0/24"_s, u"10.0.2.0/23"_s} << none << none;
        QTest::newRow("a long piece is quoted short")
            << u"x"_s.repeated(40) << QStringList{}
            << QStringList{u"第 1 行：“"_s + u"x"_s.repeated(32) + u"…” 不是 IPv4 地址块"_s} << none;
        QTest::newRow("empty") << u""_s << QStringList{} << none << none;
    }

    void pool()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, blocks);
        QFETCH(QStringList, problems);
        QFETCH(QStringList, adjustments);
        const netcalc::vlsm::PoolInput pool = netcalc::vlsm::read_pool(text);
        QCOMPARE(block_texts(pool.blocks), blocks);
        QCOMPARE(netcalc::notation::line_note_texts(pool.problems), problems);
        QCOMPARE(netcalc::notation::line_note_texts(pool.adjustments), adjustments);
    }

    void requirements_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("requirements");
        QTest::addColumn<QStringList>("problems");

        const QStringList none;
        QTest::newRow("every separator")
            << u"销售部 60\n人事部=25\nA,12\nB:2\nC：3\nD\t4\nE = 5\nF\t 6 \t\n"_s
            << QStringList{u"销售部=60@1"_s, u"人事部=25@2"_s, u"A=12@3"_s, u"B=2@4"_s, u"C=3@5"_s,
                   u"D=4@6"_s, u"E=5@7"_s, u"F=6@8"_s}
            << none;
        QTest::newRow("bare counts named in input order")
            << u"12\n销售部 60\n2\n\n７"_s
            << QStringList{u"子网 1=12@1"_s, u"销售部=60@2"_s, u"子网 2=2@3"_s, u"子网 3=7@5"_s} << none;
        QTest::newRow("names with blanks: the last separator counts")
            << u"二楼 会议室 12\nSales Dept=30\n"_s
            << QStringList{u"二楼 会议室=12@1"_s, u"Sales Dept=30@2"_s} << none;
        QTest::newRow("spreadsheet cells: the first cell is the name")
            << u"一楼, 前台\t10\r\n  仓库 A\t20\r\n\t30\r\n"_s
            << QStringList{u"一楼, 前台=10@1"_s, u"仓库 A=20@2"_s, u"子网 1=30@3"_s} << none;
        QTest::newRow("duplicates kept apart")
            << u"链路 2\n链路 2\n"_s << QStringList{u"链路=2@1"_s, u"链路=2@2"_s} << none;
        QTest::newRow("full-width digits in the count, name as written")
            << u"１号楼：６０"_s << QStringList{u"１号楼=60@1"_s} << none;
        QTest::newRow("leading zeros, blank lines, byte order mark")
            << u"\uFEFF  007\n\n   \n\u3000B 0010\u3000"_s
            << QStringList{u"子网 1=7@1"_s, u"B=10@4"_s} << none;
        QTest::newRow("largest count") << u"all 4294967294"_s << QStringList{u"all=4294967294@1"_s} << none;
        QTest::newRow("bad lines numbered, the rest read")
            << u"A 10\nB 0\nC -5\nD 2.5\nE 1e3\n仓库\n\nF 4294967295\nG 99999999999999999999\nH=\nI\tx\ty\nJ 7"_s
            << QStringList{u"A=10@1"_s, u"J=7@12"_s}
            << QStringList{u"第 2 行：主机数必须是正整数"_s, u"第 3 行：主机数必须是正整数"_s,
                   u"第 4 行：主机数必须是正整数"_s, u"第 5 行：主机数必须是正整数"_s, u"第 6 行：缺少主机数"_s,
                   u"第 8 行：主机数超过 IPv4 地址空间的上限 4294967294"_s,
                   u"第 9 行：主机数超过 IPv4 地址空间的上限 4294967294"_s, u"第 10 行：缺少主机数"_s,
                   u"第 11 行：多于两列，应为名称和主机数两列"_s};
        QTest::newRow("a bare count that is not one")
            << u"-3\n3.5\n"_s << QStringList{}
            << QStringList{u"第 1 行：主机数必须是正整数"_s, u"第 2 行：主机数必须是正整数"_s};
        QTest::newRow("lone CR and CR LF line ends")
            << u"A 1\rB 2\r\nC x\n"_s << QStringList{u"A=1@1"_s, u"B=2@2"_s}
            << QStringList{u"第 3 行：主机数必须是正整数"_s};
    }

    void requirements()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, requirements);
        QFETCH(QStringList, problems);
        const netcalc::vlsm::RequirementInput input = netcalc::vlsm::read_requirements(text);
        QCOMPARE(requirement_texts(input.requirements), requirements);
        QCOMPARE(netcalc::notation::line_note_texts(input.problems), problems);
    }
};

QTEST_GUILESS_MAIN(TestVlsmReaders)
#include "test_vlsm_readers.moc"
