// A tree plan's sheet: written and read back, random plans of both
// families give themselves again byte for byte; each fault a sheet can
// have is found on its row (the file's line), in UTF-8 with or without a
// byte order mark and in GBK, comma or tab separated.

#include "core/vlsm/tree_csv.h"
#include "core/vlsm/tree_planner.h"
#include "tests/support/test_locale.h"

#include <QTest>

#include <random>

using namespace Qt::Literals::StringLiterals;
using netcalc::vlsm::TreeBlock;

namespace {

// A random requirement text: paths two or three names deep, counts and
// explicit lengths.
QString random_requirements(std::mt19937& random, int width)
{
    // The engine is captured by reference, so each draw moves it on and later trials get other
    // texts. The distribution is rebuilt per call and includes both ends.
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    QStringList lines;
    // Each bound is drawn once, ahead of its loop. A draw inside the loop condition would be
    // repeated on every pass.
    const int regions = pick(1, 3);
    for (int r = 0; r < regions; ++r) {
        const int sites = pick(1, 3);
        for (int s = 0; s < sites; ++s) {
            const int lans = pick(1, 4);
            for (int l = 0; l < lans; ++l) {
                // About one leaf in four gets an explicit length, the others a count. For IPv4 the
                // worst case is 3 * 3 * 4 = 36 leaves of a /26 (60 hosts need 62 usable
                // addresses), 36 * 64 = 2304 addresses, which leaves slack in the 4096 of the /20
                // pool used below.
                const QString size = pick(0, 3) == 0 ? u"/%1"_s.arg(width == 128 ? pick(56, 64) : pick(26, 30))
                                                     : QString::number(pick(1, width == 128 ? 40 : 60));
                // The indices keep every path within one text distinct. The leaf's name holds a
                // blank, so "=" marks where the size begins, as in "区0/站点-1/网 2=/28".
                lines.append(u"区%1/站点-%2/网 %3=%4"_s.arg(r).arg(s).arg(l).arg(size));
            }
        }
    }
    return lines.join(u'\n');
}

} // namespace

// Qt Test runs each private slot as a test. A slot of the same name ending in _data runs first and
// fills the table, then the test runs once per row and fetches the columns by name, so the type
// and name in addColumn and QFETCH must agree.
class TestVlsmTreeCsv : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots, so the tables too are built after the locale
    // is pinned.
    void initTestCase() { netcalc::test::pin_locale(); }

    // A flat IPv4 list's sheet: a field with a comma or a quote is quoted,
    // the quote doubled; a name a spreadsheet would run as a formula is
    // written after a "'" as text; CR LF after every row.
    void the_sheet_quotes_and_guards_its_fields_data()
    {
        QTest::addColumn<QString>("requirements");
        QTest::addColumn<QString>("rows");
        QTest::newRow("quoted") << u"a, b\t10\n\"q\"\t5\nplain 2"_s
                                << u"0,\"a, b\",\"a, b\",10,14,10.0.0.0/28,255.255.255.240,0.0.0.15,10.0.0.1,10.0.0.14,10.0.0.15,0\r\n"
                                   u"0,\"\"\"q\"\"\",\"\"\"q\"\"\",5,6,10.0.0.16/29,255.255.255.248,0.0.0.7,10.0.0.17,10.0.0.22,10.0.0.23,0\r\n"
                                   u"0,plain,plain,2,2,10.0.0.24/30,255.255.255.252,0.0.0.3,10.0.0.25,10.0.0.26,10.0.0.27,1\r\n"_s;
        // Only a leading sign counts: "a-b" has its minus inside and stays bare. The four /30
        // blocks fill .0 to .15 and each one's other half is taken, so the last column is 0
        // throughout.
        QTest::newRow("formulas as text")
            << u"+cmd\t2\n-2+3\t2\n@SUM(A1)\t2\na-b\t2"_s
            << u"0,'+cmd,'+cmd,2,2,10.0.0.0/30,255.255.255.252,0.0.0.3,10.0.0.1,10.0.0.2,10.0.0.3,0\r\n"
               u"0,'-2+3,'-2+3,2,2,10.0.0.4/30,255.255.255.252,0.0.0.3,10.0.0.5,10.0.0.6,10.0.0.7,0\r\n"
               u"0,'@SUM(A1),'@SUM(A1),2,2,10.0.0.8/30,255.255.255.252,0.0.0.3,10.0.0.9,10.0.0.10,10.0.0.11,0\r\n"
               u"0,a-b,a-b,2,2,10.0.0.12/30,255.255.255.252,0.0.0.3,10.0.0.13,10.0.0.14,10.0.0.15,0\r\n"_s;
    }

    void the_sheet_quotes_and_guards_its_fields()
    {
        QFETCH(QString, requirements);
        QFETCH(QString, rows);
        const auto result = netcalc::vlsm::plan_tree_from_text(u"10.0.0.0/24"_s, requirements, {});
        // The whole text is compared, so the byte order mark, the twelve headings and their order
        // are part of the format under test.
        QCOMPARE(netcalc::vlsm::tree_plan_csv(result.plan),
            u"\uFEFF层级,路径,名称,需求主机数,可用主机数,网络/前缀,掩码,通配符掩码,第一个主机,最后一个主机,广播地址,可原地扩大次数\r\n"_s
                + rows);
    }

    void random_plans_come_back_byte_for_byte_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sparse");
        QTest::newRow("IPv4 packed") << 32 << false;
        QTest::newRow("IPv4 sparse") << 32 << true;
        QTest::newRow("IPv6 packed") << 128 << false;
        QTest::newRow("IPv6 sparse") << 128 << true;
    }

    void random_plans_come_back_byte_for_byte()
    {
        QFETCH(int, width);
        QFETCH(bool, sparse);
        // Fixed seeds, 39, 40, 135 and 136 for the four rows, make a failure repeatable. The
        // standard leaves the algorithm of uniform_int_distribution open, so another standard
        // library may draw other plans.
        std::mt19937 random(7u + unsigned(width) + (sparse ? 1 : 0));
        const QString pool = width == 128 ? u"2001:db8::/40"_s : u"10.0.0.0/20"_s;
        for (int trial = 0; trial < 60; ++trial) {
            netcalc::vlsm::TreeOptions options;
            // Aligned plans keep to prefix lengths that are multiples of 4. The check below must
            // get the same flag, or it would refuse an IPv4 /26.
            options.align = width == 128;
            options.placement = sparse ? netcalc::vlsm::Placement::sparse : netcalc::vlsm::Placement::packed;
            const auto result = netcalc::vlsm::plan_tree_from_text(pool, random_requirements(random, width), options);
            // A failed check leaves the test function, so nothing below compares a plan made from
            // only part of the requirements.
            QVERIFY(result.requirement_problems.empty());
            const QString csv = netcalc::vlsm::tree_plan_csv(result.plan);
            const auto checked = netcalc::vlsm::check_plan_sheet(csv, width, result.plan.pool, options.align);
            QCOMPARE(netcalc::notation::line_note_texts(checked.faults), QStringList());
            QCOMPARE(netcalc::vlsm::tree_plan_csv(checked.plan), csv);
            // Free space has no column in the sheet, so the reader has to work it out from the
            // pool and the blocks. Equal texts alone would not show an error there.
            QCOMPARE(checked.plan.free, result.plan.free);
        }
    }

    void faults_are_found_on_their_rows_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("pool");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("faults");
        QTest::newRow("outside the pool, UTF-8 with BOM, comma")
            << 32 << u"10.0.0.0/24"_s << QByteArray("\xEF\xBB\xBF名称,子网\r\nA,10.0.0.0/25\r\nB,10.0.1.0/25\r\n")
            << QStringList{u"第 3 行：10.0.1.0/25 不在地址池内"_s};
        QTest::newRow("outside its parent, tab")
            << 32 << u"10.0.0.0/16"_s << QByteArray("路径\t子网\nA\t10.0.0.0/24\nA/x\t10.0.1.0/26\n")
            << QStringList{u"第 3 行：10.0.1.0/26 不在上级 A 的 10.0.0.0/24 内"_s};
        // The /44 is also not inside the /48, but the row gets one message, the one about size.
        // Both lengths are multiples of 4, so alignment stays out of it.
        QTest::newRow("a child larger than its parent")
            << 128 << u"2001:db8::/32"_s << QByteArray("路径,子网\n北京,2001:db8::/48\n北京/销售部,2001:db8::/44\n")
            << QStringList{u"第 3 行：2001:db8::/44 比上级 北京 的 2001:db8::/48 还大"_s};
        // A covers .0 to .127 and so holds B. D equals C exactly and is told as a duplicate, not
        // as an overlap.
        QTest::newRow("overlap and duplicate, a blank line counted")
            << 32 << u"10.0.0.0/24"_s << QByteArray("名称,子网\nA,10.0.0.0/25\n\nB,10.0.0.64/26\nC,10.0.0.128/25\nD,10.0.0.128/25\n")
            << QStringList{u"第 4 行：10.0.0.64/26 与第 2 行的 10.0.0.0/25 重叠"_s, u"第 6 行：10.0.0.128/25 与第 5 行重复"_s};
        // Two links of one name are two blocks; the same block twice is a
        // duplicate, and a row under a path given twice has no one parent.
        QTest::newRow("leaves of one name") << 32 << u"10.0.0.0/24"_s
                                            << QByteArray("名称,子网\n链路,10.0.0.0/30\n链路,10.0.0.4/30\n")
                                            << QStringList{};
        QTest::newRow("leaves of one name, one block")
            << 32 << u"10.0.0.0/24"_s << QByteArray("名称,子网\n链路,10.0.0.0/30\n链路,10.0.0.0/30\n")
            << QStringList{u"第 3 行：10.0.0.0/30 与第 2 行重复"_s};
        // The child would fit the first A, yet it is not assigned by fit. The fault falls on the
        // child's row, while the two A rows, being separate blocks, pass.
        QTest::newRow("a parent given twice, its child after both")
            << 32 << u"10.0.0.0/24"_s << QByteArray("路径,子网\nA,10.0.0.0/25\nA,10.0.0.128/25\nA/x,10.0.0.0/26\n")
            << QStringList{u"第 4 行：上级 A 在第 2 行与第 3 行重复，无法确定是哪一个"_s};
        // The second parent comes after the child, so a row's parent is settled only with the
        // later rows known.
        QTest::newRow("a parent given twice, its child between")
            << 128 << u"2001:db8::/32"_s
            << QByteArray("层级,路径,子网\n0,北京,2001:db8::/48\n1,北京/销售部,2001:db8::/60\n0,北京,2001:db8:1::/48\n")
            << QStringList{u"第 3 行：上级 北京 在第 2 行与第 4 行重复，无法确定是哪一个"_s};
        // B lies within A's /62, which spans 2001:db8:0:0 to 2001:db8:0:3, yet no overlap is told:
        // a row already at fault is not held against the others.
        QTest::newRow("misaligned IPv6, host bits set in either family")
            << 128 << u"2001:db8::/32"_s << QByteArray("名称,子网\nA,2001:db8::/62\nB,2001:db8:0:1::1/64\n")
            << QStringList{u"第 2 行：2001:db8::/62 不在半字节边界上（前缀长度应为 4 的倍数）"_s,
                   u"第 3 行：2001:db8:0:1::1/64 的主机位不为零（网络地址应为 2001:db8:0:1::/64）"_s};
        QTest::newRow("host bits set, IPv4")
            << 32 << u"10.0.0.0/24"_s << QByteArray("名称,子网\nA,10.0.0.1/25\n")
            << QStringList{u"第 2 行：10.0.0.1/25 的主机位不为零（网络地址应为 10.0.0.0/25）"_s};
        // B/y is outside the pool as well, but its parent already is at fault, so one mistake
        // gives one message.
        QTest::newRow("a parent missing; a faulty parent's children unsaid")
            << 32 << u"10.0.0.0/24"_s << QByteArray("路径,子网\nA/x,10.0.0.0/26\nB,10.9.0.0/25\nB/y,10.9.0.0/26\n")
            << QStringList{u"第 2 行：上级 A 不在表中（应写在它的下级之前）"_s, u"第 3 行：10.9.0.0/25 不在地址池内"_s};
        // "名称,子网 / 销售部,…" in GBK, overlapping.
        QTest::newRow("GBK, comma")
            << 32 << u"10.0.0.0/24"_s
            << QByteArray("\xc3\xfb\xb3\xc6,\xd7\xd3\xcd\xf8\n\xcf\xfa\xca\xdb\xb2\xbf,10.0.0.0/24\nB,10.0.0.0/25\n")
            << QStringList{u"第 3 行：10.0.0.0/25 与第 2 行的 10.0.0.0/24 重叠"_s};
        // A hex escape takes in every hex digit after it. Here each one is ended by a backslash;
        // when changing the bytes, split the literal before a digit or a letter from a to f.
        QTest::newRow("GBK, tab, clean") << 32 << u"10.0.0.0/24"_s
                                         << QByteArray("\xc3\xfb\xb3\xc6\t\xd7\xd3\xcd\xf8\n\xcf\xfa\xca\xdb\xb2\xbf\t10.0.0.0/25\n")
                                         << QStringList{};
        // "路径\t子网 / 北京\t… / 北京/销售部\t…" in GBK, CR LF.
        QTest::newRow("GBK, tab, outside its parent")
            << 32 << u"10.0.0.0/16"_s
            << QByteArray("\xc2\xb7\xbe\xb6\t\xd7\xd3\xcd\xf8\r\n\xb1\xb1\xbe\xa9\t10.0.0.0/24\r\n"
                          "\xb1\xb1\xbe\xa9/\xcf\xfa\xca\xdb\xb2\xbf\t10.0.1.0/26\r\n")
            << QStringList{u"第 3 行：10.0.1.0/26 不在上级 北京 的 10.0.0.0/24 内"_s};
        // Without a block column no row can be judged, so the heading line carries the only fault.
        QTest::newRow("no block column") << 32 << u"10.0.0.0/24"_s << QByteArray("名称,主机数\nA,12\n")
                                         << QStringList{u"第 1 行：缺少名称列或地址块列（标题行应有“名称”或“路径”，以及“子网”）"_s};
    }

    void faults_are_found_on_their_rows()
    {
        QFETCH(int, width);
        QFETCH(QString, pool);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, faults);
        // An empty requirement text is planned only to have the pool's text turned into the blocks
        // that the check takes.
        const auto read = netcalc::vlsm::plan_tree_from_text(pool, QString(), {});
        // The bytes go in with no word on their encoding, so sheet_text has to tell UTF-8 from GBK
        // by itself. IPv6 rows are checked with alignment on.
        const auto checked = netcalc::vlsm::check_plan_sheet(netcalc::vlsm::sheet_text(bytes), width, read.plan.pool, width == 128);
        // The full list is compared in order, so an extra message fails a row as surely as a
        // missing one.
        QCOMPARE(netcalc::notation::line_note_texts(checked.faults), faults);
    }

    // Cells as a spreadsheet writes them (RFC 4180 quoting, a quote mark
    // before a formula-like cell, blanks around), one name a sheet.
    void cells_are_read_as_written_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("name");
        QTest::newRow("a comma inside quotes") << u"名称,子网\n\"销售部, 一楼\",10.0.0.0/25\n"_s << u"销售部, 一楼"_s;
        QTest::newRow("doubled quotes") << u"名称,子网\n\"say \"\"hi\"\"\",10.0.0.0/25\n"_s << u"say \"hi\""_s;
        // Marks in the middle of a cell switch quoting on and off and are dropped, while the comma
        // between them stays: a"b,c"d reads as ab,cd.
        QTest::newRow("quotes inside a cell") << u"名称,子网\na\"b,c\"d,10.0.0.0/25\n"_s << u"ab,cd"_s;
        QTest::newRow("a formula-safe quote mark") << u"名称,子网\n'=SUM,10.0.0.0/25\n"_s << u"=SUM"_s;
        // The cell is unquoted first and only then loses its leading "'", which goes because a
        // formula sign follows.
        QTest::newRow("quoted, then the quote mark") << u"名称,子网\n\"'-1\",10.0.0.0/25\n"_s << u"-1"_s;
        // No formula sign follows the mark here, so it belongs to the name.
        QTest::newRow("a lone quote mark stays") << u"名称,子网\n'x,10.0.0.0/25\n"_s << u"'x"_s;
        // Headings are trimmed like cells, and the ideographic space U+3000 counts as a blank.
        QTest::newRow("blanks around") << u"名称 , 子网\n  A\u3000, 10.0.0.0/25 \n"_s << u"A"_s;
        QTest::newRow("a tab inside quotes, tab separated") << u"名称\t子网\n\"x\ty\"\t\"10.0.0.0/25\"\n"_s << u"x\ty"_s;
        // The block comes first here, so the open quote can swallow only the name. It also shows
        // that columns are found by heading, not by position.
        QTest::newRow("an unclosed quote runs to the line's end")
            << u"子网,名称\n10.0.0.0/25,\"A,B\n"_s << u"A,B"_s;
    }

    void cells_are_read_as_written()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, name);
        const auto checked = netcalc::vlsm::check_plan_sheet(sheet, 32, {{0x0A000000u, 24}}, false);
        QCOMPARE(netcalc::notation::line_note_texts(checked.faults), QStringList());
        // The size is checked first because a failed comparison returns, which keeps the next line
        // from indexing an empty list.
        QCOMPARE(checked.plan.requirements.size(), std::size_t(1));
        QCOMPARE(checked.plan.requirements[0].name, name);
    }

    void a_clean_gbk_sheet_reads_its_names()
    {
        const QByteArray bytes("\xc3\xfb\xb3\xc6\t\xd7\xd3\xcd\xf8\n\xcf\xfa\xca\xdb\xb2\xbf\t10.0.0.0/25\n");
        // The fault table runs these same bytes but compares only messages. A wrongly decoded name
        // shows up here.
        const auto checked = netcalc::vlsm::check_plan_sheet(netcalc::vlsm::sheet_text(bytes), 32, {{0x0A000000u, 24}}, false);
        QCOMPARE(checked.plan.requirements.size(), std::size_t(1));
        QCOMPARE(checked.plan.requirements[0].name, u"销售部"_s);
        QCOMPARE(checked.plan.free, (std::vector<TreeBlock>{{0x0A000080u, 25}}));
    }
};

// Builds a main without a GUI application. The moc output is included after it because the
// Q_OBJECT class is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(TestVlsmTreeCsv)
#include "test_vlsm_tree_csv.moc"
