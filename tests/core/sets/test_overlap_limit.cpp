// The overlaps listed with a limit, as a window lists them: the sweep
// stops at the limit and says so, and below it finds what a comparison of
// every pair of lines finds.

#include "core/sets/set_operation.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace netcalc;

class TestOverlapLimit : public QObject
{
    Q_OBJECT

private slots:
    void the_sweep_stops_at_its_limit_data()
    {
        QTest::addColumn<qsizetype>("most");
        QTest::addColumn<bool>("cut");
        // A's "any" and its IPv6 host meet all five lines of B: 3 + 2 pairs.
        QTest::newRow("far below") << qsizetype(1) << true;
        QTest::newRow("one short") << qsizetype(4) << true;
        QTest::newRow("exactly all") << qsizetype(5) << false;
        QTest::newRow("room to spare") << qsizetype(100) << false;
    }

    void the_sweep_stops_at_its_limit()
    {
        QFETCH(qsizetype, most);
        QFETCH(bool, cut);
        const sets::SetList a = sets::read_set_list(u"any\n2001:db8::1"_s);
        const sets::SetList b
            = sets::read_set_list(u"10.0.0.0/8\n192.168.1.1\n172.16.0.0-172.16.0.9\n2001:db8::/32\n::/0"_s);
        const std::vector<sets::Overlap> every = {{1, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}};
        const sets::OverlapList listed = sets::overlapping_lines(a, b, std::size_t(most));
        QCOMPARE(listed.cut, cut);
        if (!cut) {
            QVERIFY(listed.pairs == every);
            return;
        }
        QCOMPARE(qsizetype(listed.pairs.size()), most);
        QVERIFY(std::ranges::includes(every, listed.pairs));
    }
};

QTEST_GUILESS_MAIN(TestOverlapLimit)
#include "test_overlap_limit.moc"
