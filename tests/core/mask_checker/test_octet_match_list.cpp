#include "core/mask_checker/octet_match_list.h"
#include "tests/support/test_locale.h"

#include <QTest>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Run {
    int first;
    int last;
};

// Reads a match list back into its runs, or gives nothing if a line is not
// " first- last" or " value" ended by CR LF.
std::optional<QList<Run>> parse_runs(const QString& list)
{
    if (!list.isEmpty() && !list.endsWith(u"\r\n"_s))
        return std::nullopt;
    QStringList lines = list.split(u"\r\n"_s);
    lines.removeLast(); // the empty text after the final CR LF
    QList<Run> runs;
    for (const QString& line : lines) {
        const QStringList numbers = line.split(u'-');
        if (numbers.size() > 2)
            return std::nullopt;
        bool ok_first = false;
        bool ok_last = false;
        const int first = numbers.first().mid(1).toInt(&ok_first);
        const int last = numbers.last().mid(1).toInt(&ok_last);
        const bool well_formed = ok_first && ok_last && numbers.first() == u' ' + QString::number(first)
            && numbers.last() == u' ' + QString::number(last) && (numbers.size() == 1 || first < last);
        if (!well_formed)
            return std::nullopt;
        runs.append({first, last});
    }
    return runs;
}

} // namespace

class TestOctetMatchList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void exact_list_data()
    {
        QTest::addColumn<double>("address");
        QTest::addColumn<double>("mask");
        QTest::addColumn<QString>("expected");

        // The window's defaults, 172.16.128.0 with 0.0.31.255, octet by octet.
        QTest::newRow("mask 0 lists the address alone") << 172.0 << 0.0 << u" 172\r\n"_s;
        QTest::newRow("address 0 is blank and digit") << 0.0 << 0.0 << u" 0\r\n"_s;
        QTest::newRow("mask 31 gives one run") << 128.0 << 31.0 << u" 128- 159\r\n"_s;
        QTest::newRow("mask 255 gives everything") << 0.0 << 255.0 << u" 0- 255\r\n"_s;

        QTest::newRow("masked address bits do not count") << 130.0 << 31.0 << u" 128- 159\r\n"_s;
        QTest::newRow("mask 255 ignores the address") << 172.0 << 255.0 << u" 0- 255\r\n"_s;
        QTest::newRow("mask 5 gives two runs") << 0.0 << 5.0 << u" 0- 1\r\n 4- 5\r\n"_s;
        QTest::newRow("mask 2 gives two single values") << 0.0 << 2.0 << u" 0\r\n 2\r\n"_s;
        QTest::newRow("run ending at 255 is closed") << 255.0 << 1.0 << u" 254- 255\r\n"_s;
        QTest::newRow("address 255 alone") << 255.0 << 0.0 << u" 255\r\n"_s;

        QTest::newRow("address 1.5 rounds to 2") << 1.5 << 0.0 << u" 2\r\n"_s;
        QTest::newRow("address 2.5 rounds to even 2") << 2.5 << 0.0 << u" 2\r\n"_s;
        QTest::newRow("address 255.4 counts as 255") << 255.4 << 0.0 << u" 255\r\n"_s;
        QTest::newRow("mask 1.5 behaves like 1") << 0.0 << 1.5 << u" 0- 1\r\n"_s;
        QTest::newRow("mask 255.4 behaves like 255") << 7.0 << 255.4 << u" 0- 255\r\n"_s;
        // 255 - 0.5 = 254.5 rounds to 254: rounding the mask first would
        // give care 255 and the address alone.
        QTest::newRow("rounding follows the subtraction") << 0.0 << 0.5 << u" 0- 1\r\n"_s;
    }

    void exact_list()
    {
        QFETCH(double, address);
        QFETCH(double, mask);
        QFETCH(QString, expected);
        QCOMPARE(netcalc::mask_checker::octet_match_list(address, mask), expected);
    }

    // A mask 253.5 leaves care 1.5, which rounds to 2: the same as mask 253.
    void mask_253_5_behaves_like_253()
    {
        const QString list = netcalc::mask_checker::octet_match_list(0.0, 253.5);
        QCOMPARE(list, netcalc::mask_checker::octet_match_list(0.0, 253.0));
        const std::optional<QList<Run>> runs = parse_runs(list);
        QVERIFY(runs);
        QCOMPARE(runs->size(), 64);
        for (qsizetype k = 0; k < runs->size(); ++k) {
            QCOMPARE(runs->at(k).first, int(4 * k));
            QCOMPARE(runs->at(k).last, int(4 * k + 1));
        }
    }

    void mask_254_gives_128_odd_values()
    {
        const QString list = netcalc::mask_checker::octet_match_list(7.0, 254.0);
        const QStringList lines = list.split(u"\r\n"_s);
        QCOMPARE(lines.size(), 129); // the last is empty, after the final CR LF
        for (qsizetype k = 0; k < 128; ++k)
            QCOMPARE(lines[k], u' ' + QString::number(2 * k + 1));
    }

    // For every whole mask the list holds exactly the values that agree with
    // the address under the care bits, 2^(zero bits of care) of them, in
    // ascending runs that never touch.
    void lists_exactly_the_matching_values_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("mask");
        for (int address : {0, 170, 255}) {
            for (int mask = 0; mask <= 255; ++mask)
                QTest::addRow("address %d mask %d", address, mask) << address << mask;
        }
    }

    void lists_exactly_the_matching_values()
    {
        QFETCH(int, address);
        QFETCH(int, mask);
        const int care = 255 - mask;

        const QString list = netcalc::mask_checker::octet_match_list(address, mask);
        const std::optional<QList<Run>> runs = parse_runs(list);
        QVERIFY2(runs, qPrintable(list));
        int count = 0;
        int previous_last = -2;
        for (const Run& run : *runs) {
            QVERIFY2(run.first > previous_last + 1, "runs out of order or not merged");
            for (int value = run.first; value <= run.last; ++value)
                QCOMPARE(value & care, address & care);
            count += run.last - run.first + 1;
            previous_last = run.last;
        }
        QCOMPARE(count, 1 << (8 - std::popcount(unsigned(care))));
    }

    // Numbers the window never passes still give a defined result.
    void odd_numbers_data()
    {
        QTest::addColumn<double>("address");
        QTest::addColumn<double>("mask");
        QTest::addColumn<QString>("expected");
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double max = std::numeric_limits<double>::max();

        QTest::newRow("NaN mask has no care bits") << 7.0 << nan << u" 0- 255\r\n"_s;
        QTest::newRow("NaN address counts as 0") << nan << 0.0 << u" 0\r\n"_s;
        QTest::newRow("infinite mask") << 7.0 << inf << u" 0- 255\r\n"_s;
        QTest::newRow("negative infinite mask") << 7.0 << -inf << u" 7\r\n"_s;
        QTest::newRow("infinite address") << inf << 0.0 << u" 255\r\n"_s;
        QTest::newRow("negative infinite address") << -inf << 0.0 << u" 0\r\n"_s;
        QTest::newRow("huge mask") << 7.0 << max << u" 0- 255\r\n"_s;
        QTest::newRow("huge negative mask") << 7.0 << -max << u" 7\r\n"_s;
        QTest::newRow("huge address") << 1e300 << 0.0 << u" 255\r\n"_s;
        QTest::newRow("address beyond 2^63") << 1e19 << 0.0 << u" 255\r\n"_s;
        QTest::newRow("address keeps its low bits") << 300.0 << 0.0 << u" 44\r\n"_s;
        QTest::newRow("negative address") << -1.0 << 0.0 << u" 255\r\n"_s;
        QTest::newRow("mask 256 cares about every bit") << 7.0 << 256.0 << u" 7\r\n"_s;
        QTest::newRow("mask -1 cares only beyond the octet") << 7.0 << -1.0 << u" 0- 255\r\n"_s;
        QTest::newRow("target beyond the octet matches nothing") << -1.0 << -1.0 << QString();
        QTest::newRow("negative zero") << -0.0 << -0.0 << u" 0\r\n"_s;
        QTest::newRow("tiny") << std::numeric_limits<double>::denorm_min() << 0.0 << u" 0\r\n"_s;
    }

    void odd_numbers()
    {
        QFETCH(double, address);
        QFETCH(double, mask);
        QFETCH(QString, expected);
        QCOMPARE(netcalc::mask_checker::octet_match_list(address, mask), expected);
    }
};

QTEST_GUILESS_MAIN(TestOctetMatchList)
#include "test_octet_match_list.moc"
