#include "core/address/address_items.h"
#include "core/summarise/summary.h"
#include "tests/support/test_locale.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <bit>
#include <numeric>

using namespace Qt::Literals::StringLiterals;
using netcalc::summarise::Summary;
using netcalc::summarise::SummaryMode;

Q_DECLARE_METATYPE(netcalc::summarise::SummaryMode)

namespace {

netcalc::address::AddressSet set_of(const QString& text)
{
    netcalc::address::ItemReader reader;
    reader.feed(text);
    reader.finish();
    return reader.take_set();
}

QString blocks_text(const std::vector<netcalc::address::CidrBlock>& blocks)
{
    QStringList texts;
    for (const netcalc::address::CidrBlock& block : blocks)
        texts.append(netcalc::address::cidr_text(block));
    return texts.join(u' ');
}

QString summary_text(const Summary& summary)
{
    QStringList texts;
    for (const netcalc::summarise::SummaryBlock& block : summary.blocks) {
        QString text = netcalc::address::cidr_text(block.block);
        if (block.added != 0)
            text += u" +%1 (%2)"_s.arg(block.added).arg(blocks_text(block.added_blocks));
        texts.append(text);
    }
    return texts.join(u", ");
}

// A 64-address space as bits: block b of the 127 blocks in it.
struct SmallBlock
{
    quint64 bits;
};

std::vector<SmallBlock> small_blocks()
{
    std::vector<SmallBlock> blocks;
    for (int size = 1; size <= 64; size *= 2)
        for (int start = 0; start < 64; start += size)
            blocks.push_back({(size == 64 ? ~quint64(0) : ((quint64(1) << size) - 1)) << start});
    return blocks;
}

// The least added addresses and then fewest blocks over every choice of at
// most `budget` blocks of the 64-address space that covers `set`: tried
// one combination at a time, nothing clever.
std::pair<int, int> brute_optimum(quint64 set, int budget)
{
    static const std::vector<SmallBlock> blocks = small_blocks();
    std::pair<int, int> best{65, 65};
    std::vector<std::size_t> chosen;
    auto search = [&](auto&& self, std::size_t from, quint64 covered) -> void {
        if ((covered & set) == set) {
            const int added = std::popcount(covered & ~set);
            best = std::min(best, std::pair<int, int>{added, int(chosen.size())});
            return;
        }
        if (int(chosen.size()) == budget)
            return;
        for (std::size_t b = from; b < blocks.size(); ++b) {
            if ((blocks[b].bits & set) == 0)
                continue;
            chosen.push_back(b);
            self(self, b + 1, covered | blocks[b].bits);
            chosen.pop_back();
        }
    };
    search(search, 0, 0);
    return best;
}


// The least added addresses and then fewest blocks of a cover of `exact`
// (sorted, disjoint) by at most `budget` blocks: every block of the address
// space that holds some of them, from the whole space down, either whole
// or as its two halves' best covers; the plain programme over every count,
// with none of the bounds the library uses.
std::pair<quint64, int> reference_optimum(const std::vector<netcalc::address::CidrBlock>& exact, int budget)
{
    // best[k - 1]: the least added addresses with k blocks.
    auto cover = [&](auto&& self, std::size_t from, std::size_t to, quint64 network, int length) -> std::vector<quint64> {
        const quint64 size = quint64(1) << (32 - length);
        if (to - from == 1 && exact[from].network == network && exact[from].prefix_length == length)
            return {0};
        const quint64 middle = network + size / 2;
        const std::size_t split = std::size_t(std::partition_point(exact.begin() + from, exact.begin() + to,
                                      [&](const netcalc::address::CidrBlock& b) { return b.network < middle; })
            - exact.begin());
        quint64 covered = 0;
        for (std::size_t i = from; i < to; ++i)
            covered += exact[i].size();
        std::vector<quint64> best;
        if (split == from || split == to) {
            best = split == to ? self(self, from, to, network, length + 1) : self(self, from, to, middle, length + 1);
        } else {
            const std::vector<quint64> left = self(self, from, split, network, length + 1);
            const std::vector<quint64> right = self(self, split, to, middle, length + 1);
            best.assign(std::min<std::size_t>(left.size() + right.size(), std::size_t(budget)), ~quint64(0));
            for (std::size_t i = 0; i < left.size(); ++i)
                for (std::size_t j = 0; j < right.size() && i + j + 1 < best.size(); ++j)
                    best[i + j + 1] = std::min(best[i + j + 1], left[i] + right[j]);
        }
        best[0] = std::min(best[0], size - covered);
        return best;
    };
    const std::vector<quint64> best = cover(cover, 0, exact.size(), 0, 0);
    const auto least = std::min_element(best.begin(), best.end());
    return {*least, int(least - best.begin()) + 1};
}
} // namespace

class TestSummary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void summaries_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<SummaryMode>("mode");
        QTest::addColumn<int>("budget");
        QTest::addColumn<QString>("blocks");
        QTest::addColumn<quint64>("added");

        const QString two = u"10.1.1.0/24\n10.1.3.0/24"_s;
        QTest::newRow("exact") << two << SummaryMode::exact << 1 << u"10.1.1.0/24, 10.1.3.0/24"_s << quint64(0);
        QTest::newRow("single")
            << two << SummaryMode::single << 1 << u"10.1.0.0/22 +512 (10.1.0.0/24 10.1.2.0/24)"_s << quint64(512);
        QTest::newRow("at most 1 is single")
            << two << SummaryMode::at_most << 1 << u"10.1.0.0/22 +512 (10.1.0.0/24 10.1.2.0/24)"_s << quint64(512);
        QTest::newRow("at most the exact count is exact")
            << two << SummaryMode::at_most << 2 << u"10.1.1.0/24, 10.1.3.0/24"_s << quint64(0);
        QTest::newRow("at most 2 of 3 joins the near pair")
            << u"10.0.0.0/24 10.0.2.0/24 10.9.0.0/24"_s << SummaryMode::at_most << 2
            << u"10.0.0.0/22 +512 (10.0.1.0/24 10.0.3.0/24), 10.9.0.0/24"_s << quint64(512);
        QTest::newRow("single of the two ends")
            << u"0.0.0.0, 255.255.255.255"_s << SummaryMode::single << 1
            << u"0.0.0.0/0 +4294967294 (0.0.0.1/32 0.0.0.2/31 0.0.0.4/30 0.0.0.8/29 0.0.0.16/28 0.0.0.32/27 "
               u"0.0.0.64/26 0.0.0.128/25 0.0.1.0/24 0.0.2.0/23 0.0.4.0/22 0.0.8.0/21 0.0.16.0/20 0.0.32.0/19 "
               u"0.0.64.0/18 0.0.128.0/17 0.1.0.0/16 0.2.0.0/15 0.4.0.0/14 0.8.0.0/13 0.16.0.0/12 0.32.0.0/11 "
               u"0.64.0.0/10 0.128.0.0/9 1.0.0.0/8 2.0.0.0/7 4.0.0.0/6 8.0.0.0/5 16.0.0.0/4 32.0.0.0/3 "
               u"64.0.0.0/2 128.0.0.0/2 192.0.0.0/3 224.0.0.0/4 240.0.0.0/5 248.0.0.0/6 252.0.0.0/7 254.0.0.0/8 "
               u"255.0.0.0/9 255.128.0.0/10 255.192.0.0/11 255.224.0.0/12 255.240.0.0/13 255.248.0.0/14 "
               u"255.252.0.0/15 255.254.0.0/16 255.255.0.0/17 255.255.128.0/18 255.255.192.0/19 "
               u"255.255.224.0/20 255.255.240.0/21 255.255.248.0/22 255.255.252.0/23 255.255.254.0/24 "
               u"255.255.255.0/25 255.255.255.128/26 255.255.255.192/27 255.255.255.224/28 255.255.255.240/29 "
               u"255.255.255.248/30 255.255.255.252/31 255.255.255.254/32)"_s
            << quint64(4294967294);
        QTest::newRow("whole space") << u"any"_s << SummaryMode::single << 1 << u"0.0.0.0/0"_s << quint64(0);
        QTest::newRow("empty") << u"# none"_s << SummaryMode::at_most << 3 << u""_s << quint64(0);
    }

    void summaries()
    {
        QFETCH(QString, input);
        QFETCH(SummaryMode, mode);
        QFETCH(int, budget);
        QFETCH(QString, blocks);
        QFETCH(quint64, added);
        const netcalc::address::AddressSet set = set_of(input);
        const std::optional<Summary> summary = netcalc::summarise::summarise(set, mode, budget);
        QVERIFY(summary);
        QCOMPARE(summary_text(*summary), blocks);
        QCOMPARE(summary->addresses_added, added);
        QCOMPARE(summary->addresses_in_set, QString::number(set.address_count()));
    }

    // At most N blocks against every combination of at most N blocks of a
    // 64-address space, at both ends of the address space and inside it.
    void at_most_is_optimal_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<quint32>("base");
        QTest::addColumn<int>("budget");
        for (int budget = 2; budget <= 4; ++budget) {
            QTest::addRow("inside, N=%d", budget) << quint32(budget) << 0xC0A80140u << budget;
            QTest::addRow("at 0.0.0.0, N=%d", budget) << quint32(10 + budget) << 0u << budget;
            QTest::addRow("at the top, N=%d", budget) << quint32(20 + budget) << 0xFFFFFFC0u << budget;
        }
    }

    void at_most_is_optimal()
    {
        QFETCH(quint32, seed);
        QFETCH(quint32, base);
        QFETCH(int, budget);
        QRandomGenerator random(seed);
        for (int round = 0; round < (budget == 4 ? 6 : 40); ++round) {
            // Sparse sets make long searches; a few runs make realistic ones.
            quint64 bits = 0;
            const int runs = 1 + int(random.bounded(6u));
            for (int r = 0; r < runs; ++r) {
                const int start = int(random.bounded(64u));
                const int length = 1 + int(random.bounded(std::min(12, 64 - start)));
                bits |= (length == 64 ? ~quint64(0) : ((quint64(1) << length) - 1)) << start;
            }
            std::vector<netcalc::address::AddressRange> ranges;
            for (int a = 0; a < 64; ++a)
                if (bits >> a & 1)
                    ranges.push_back({base + quint32(a), base + quint32(a)});
            const auto set = netcalc::address::AddressSet::from_ranges(ranges);
            const std::optional<Summary> summary = netcalc::summarise::summarise(set, SummaryMode::at_most, budget);
            QVERIFY(summary);
            const auto [added, count] = brute_optimum(bits, budget);
            QCOMPARE(summary->addresses_added, quint64(added));
            QCOMPARE(int(summary->blocks.size()), count);
            // The blocks cover the set and add what they say.
            std::vector<netcalc::address::CidrBlock> chosen;
            quint64 listed = 0;
            for (const auto& block : summary->blocks) {
                chosen.push_back(block.block);
                listed += block.added;
            }
            const auto covered = netcalc::address::AddressSet::from_blocks(chosen);
            QCOMPARE(covered.intersected(set), set);
            QCOMPARE(covered.minus(set).address_count(), listed);
        }
    }

    // At most N blocks against the plain programme, on sets of a few
    // thousand exact blocks whose shapes take each of the library's ways:
    // random blocks (a price between whole addresses, then windows of
    // counts), dense random hosts, hosts at every fourth address and pairs
    // at the ends of blocks of equal sizes (many covers of the same cost at
    // the price, met by joining ties, or wide windows and the programme
    // over every count).
    void at_most_matches_the_plain_programme_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<quint32>("seed");
        for (const QString& shape : {u"random blocks"_s, u"dense hosts"_s, u"every fourth"_s, u"pairs"_s})
            for (quint32 seed = 1; seed <= 5; ++seed)
                QTest::addRow("%s, seed %u", qPrintable(shape), seed) << shape << seed;
    }

    void at_most_matches_the_plain_programme()
    {
        QFETCH(QString, shape);
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        std::vector<netcalc::address::AddressRange> ranges;
        const quint32 base = 0x0A000000u + (random.generate() & 0x00F00000u);
        const int items = 600 + int(random.bounded(1400u));
        for (int i = 0; i < items; ++i) {
            if (shape == u"random blocks") {
                const int length = 20 + int(random.bounded(13u));
                const quint32 first = (base | (random.generate() & 0xFFFFFu)) & netcalc::address::netmask_of(length);
                ranges.push_back({first, first + quint32((quint64(1) << (32 - length)) - 1)});
            } else if (shape == u"dense hosts") {
                const quint32 host = base + (random.generate() & 0x1FFFu);
                ranges.push_back({host, host});
            } else if (shape == u"every fourth") {
                ranges.push_back({base + 4 * quint32(i), base + 4 * quint32(i)});
            } else {
                const quint32 size = quint32(1) << (2 + random.bounded(4u));
                const quint32 first = base + 64 * quint32(i);
                ranges.push_back({first, first});
                ranges.push_back({first + size - 1, first + size - 1});
            }
        }
        const auto set = netcalc::address::AddressSet::from_ranges(ranges);
        const std::vector<netcalc::address::CidrBlock> exact = set.blocks();
        const int count = int(exact.size());
        QVERIFY(count > 100);
        for (const int budget : {2, 3 + int(random.bounded(quint32(count / 4))), count / 3, count / 2,
                 count / 2 + 1, count - 1 - int(random.bounded(quint32(count / 10))), count - 1}) {
            const std::optional<Summary> summary = netcalc::summarise::summarise(set, SummaryMode::at_most, budget);
            QVERIFY(summary);
            const auto [added, blocks] = reference_optimum(exact, budget);
            QCOMPARE(summary->addresses_added, added);
            QCOMPARE(int(summary->blocks.size()), blocks);
            std::vector<netcalc::address::CidrBlock> chosen;
            for (const auto& block : summary->blocks)
                chosen.push_back(block.block);
            const auto covered = netcalc::address::AddressSet::from_blocks(chosen);
            QCOMPARE(covered.intersected(set), set);
            QCOMPARE(covered.minus(set).address_count(), added);
        }
    }

    // Many clusters far apart, each two hosts at the ends of a block of 2^s:
    // at most N blocks for C clusters (C <= N < 2C) merge the 2C - N
    // clusters whose blocks add least, each adding 2^s - 2. Large enough
    // that the programme shares its subtrees among threads.
    void best_cover_of_many_clusters_data()
    {
        QTest::addColumn<int>("clusters");
        QTest::addColumn<int>("budget");
        QTest::newRow("600 clusters, 900 blocks") << 600 << 900;
        QTest::newRow("2000 clusters, 2600 blocks") << 2000 << 2600;
        QTest::newRow("every cluster merged") << 700 << 700;
    }

    void best_cover_of_many_clusters()
    {
        QFETCH(int, clusters);
        QFETCH(int, budget);
        QRandomGenerator random{quint32(clusters)};
        std::vector<netcalc::address::AddressRange> ranges;
        std::vector<quint64> merge_costs;
        for (int c = 0; c < clusters; ++c) {
            const int s = 2 + int(random.bounded(14u));
            const quint32 size = quint32(1) << s;
            const quint32 base = (quint32(c) << 16) | (random.generate() & 0xFFFFu & ~(size - 1));
            ranges.push_back({base, base});
            ranges.push_back({base + size - 1, base + size - 1});
            merge_costs.push_back(size - 2);
        }
        std::sort(merge_costs.begin(), merge_costs.end());
        const quint64 expected = std::accumulate(merge_costs.begin(), merge_costs.begin() + (2 * clusters - budget), quint64(0));
        const auto summary = netcalc::summarise::summarise(netcalc::address::AddressSet::from_ranges(ranges), SummaryMode::at_most, budget);
        QVERIFY(summary);
        QCOMPARE(summary->addresses_added, expected);
        QCOMPARE(int(summary->blocks.size()), budget);
    }

    void stops_when_told()
    {
        std::vector<netcalc::address::AddressRange> ranges;
        for (quint32 i = 0; i < 20000; ++i)
            ranges.push_back({i * 4, i * 4});
        const auto set = netcalc::address::AddressSet::from_ranges(ranges);
        QVERIFY(!netcalc::summarise::summarise(set, SummaryMode::at_most, 100, netcalc::work::StopToken([] { return true; })));
        QVERIFY(netcalc::summarise::summarise(set, SummaryMode::at_most, 100, netcalc::work::StopToken([] { return false; })));
    }
};

QTEST_GUILESS_MAIN(TestSummary)
#include "test_summary.moc"
