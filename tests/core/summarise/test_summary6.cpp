// IPv6 route summarisation against independent answers: Python's
// ipaddress.collapse_addresses for the exact blocks, every combination of
// blocks inside a /122 for at most N, and the plain programme over every
// count (128-bit counts, nothing of the library's pricing) on sets spread
// over the whole space, where the counts reach 2^127.
#include "core/address/address_items.h"
#include "core/ipv6/address6.h"
#include "core/summarise/summary.h"
#include "tests/support/oracle.h"
#include "tests/support/test_locale.h"

#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <bit>

using namespace Qt::Literals::StringLiterals;
using netcalc::address::Uint128;
using netcalc::summarise::Summary6;
using netcalc::summarise::SummaryMode;
using Block6 = netcalc::address::Block<netcalc::address::V6>;
using Range6 = netcalc::address::Range<netcalc::address::V6>;
using Set6 = netcalc::address::AddressSet6;

namespace {

Uint128 random128(QRandomGenerator& random) { return Uint128(random.generate64()) << 64 | random.generate64(); }

Block6 random_block(QRandomGenerator& random, Uint128 base_mask, Uint128 base, int shortest, int longest)
{
    const int length = shortest + int(random.bounded(quint32(longest - shortest + 1)));
    const Uint128 network = ((random128(random) & ~base_mask) | base) & netcalc::address::netmask_of<netcalc::address::V6>(length);
    return {network, length};
}

Set6 set_of(const std::vector<Block6>& blocks) { return Set6::from_blocks(blocks); }

QString lines_of(const std::vector<Block6>& blocks)
{
    QStringList out;
    for (const Block6& block : blocks)
        out.append(netcalc::ipv6::block_text(block));
    return out.join(u'\n');
}

const QString python_collapse = uR"(import ipaddress, sys
nets = [ipaddress.ip_network(l) for l in sys.stdin.read().split()]
print('\n'.join(n.compressed for n in ipaddress.collapse_addresses(nets)))
)"_s;

// The least added addresses and then fewest blocks over every choice of at
// most `budget` blocks of a 64-address space that covers `set`.
std::pair<int, int> brute_optimum(quint64 set, int budget)
{
    std::vector<quint64> blocks;
    for (int size = 1; size <= 64; size *= 2)
        for (int start = 0; start < 64; start += size)
            blocks.push_back((size == 64 ? ~quint64(0) : ((quint64(1) << size) - 1)) << start);
    std::pair<int, int> best{65, 65};
    int chosen = 0;
    auto search = [&](auto&& self, std::size_t from, quint64 covered) -> void {
        if ((covered & set) == set) {
            best = std::min(best, std::pair<int, int>{std::popcount(covered & ~set), chosen});
            return;
        }
        if (chosen == budget)
            return;
        for (std::size_t b = from; b < blocks.size(); ++b) {
            if ((blocks[b] & set) == 0)
                continue;
            ++chosen;
            self(self, b + 1, covered | blocks[b]);
            --chosen;
        }
    };
    search(search, 0, 0);
    return best;
}

// The least added addresses and then fewest blocks of a cover of `exact`
// by at most `budget` blocks: every block of the space holding some of
// them, whole or as its halves' best covers, over every count.
std::pair<Uint128, int> reference_optimum(const std::vector<Block6>& exact, int budget)
{
    const auto cover = [&](auto&& self, std::size_t from, std::size_t to, Uint128 network, int length) -> std::vector<Uint128> {
        if (to - from == 1 && exact[from].network == network && exact[from].prefix_length == length)
            return {0};
        const Uint128 middle = network | (Uint128(1) << (127 - length));
        const std::size_t split = std::size_t(std::partition_point(exact.begin() + from, exact.begin() + to,
                                      [&](const Block6& b) { return b.network < middle; })
            - exact.begin());
        // The block's addresses less the set's, modulo 2^128 (the block
        // may be the whole space; the difference is below 2^128).
        Uint128 added = length == 0 ? Uint128(0) : Uint128(1) << (128 - length);
        for (std::size_t i = from; i < to; ++i)
            added -= Uint128(1) << (128 - exact[i].prefix_length);
        std::vector<Uint128> best;
        if (split == from || split == to) {
            best = self(self, from, to, split == to ? network : middle, length + 1);
        } else {
            const std::vector<Uint128> left = self(self, from, split, network, length + 1);
            const std::vector<Uint128> right = self(self, split, to, middle, length + 1);
            best.assign(std::min<std::size_t>(left.size() + right.size(), std::size_t(budget)), ~Uint128(0));
            for (std::size_t i = 0; i < left.size(); ++i)
                for (std::size_t j = 0; j < right.size() && i + j + 1 < best.size(); ++j)
                    best[i + j + 1] = std::min(best[i + j + 1], left[i] + right[j]);
        }
        best[0] = std::min(best[0], added);
        return best;
    };
    const std::vector<Uint128> best = cover(cover, 0, exact.size(), 0, 0);
    const auto least = std::min_element(best.begin(), best.end());
    return {*least, int(least - best.begin()) + 1};
}

// The chosen blocks cover the set, and add exactly what the summary says.
void check_cover(const Summary6& summary, const Set6& set)
{
    std::vector<Block6> chosen;
    Uint128 listed = 0;
    for (const auto& row : summary.blocks) {
        chosen.push_back(row.block);
        listed += row.added;
        Uint128 added = 0;
        for (const Block6& block : row.added_blocks)
            added += Uint128(1) << (128 - block.prefix_length);
        QCOMPARE(netcalc::address::decimal_text(added), netcalc::address::decimal_text(row.added));
    }
    const Set6 covered = Set6::from_blocks(chosen);
    QVERIFY(covered.intersected(set) == set);
    QCOMPARE(netcalc::address::count_text(covered.minus(set).ranges()), netcalc::address::decimal_text(listed));
    QCOMPARE(netcalc::address::decimal_text(summary.addresses_added), netcalc::address::decimal_text(listed));
}

} // namespace

class TestSummary6 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void exact_matches_python_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("shortest");
        QTest::addColumn<int>("longest");
        QTest::addColumn<bool>("dense");
        QTest::addColumn<int>("count");
        // 20,000 lines take the long lists' sort, bucketed by the top bits.
        QTest::newRow("/32 to /64 over the whole space") << 1u << 32 << 64 << false << 20000;
        QTest::newRow("/44 to /56 dense in a /40") << 2u << 44 << 56 << true << 20000;
        QTest::newRow("/120 to /128 dense in a /112") << 3u << 120 << 128 << true << 3000;
        QTest::newRow("/1 to /128") << 4u << 1 << 128 << false << 3000;
    }

    void exact_matches_python()
    {
        QFETCH(quint32, seed);
        QFETCH(int, shortest);
        QFETCH(int, longest);
        QFETCH(bool, dense);
        QFETCH(int, count);
        if (QStandardPaths::findExecutable(u"python3"_s).isEmpty())
            QSKIP("python3 is not installed");
        QRandomGenerator random(seed);
        const int base_length = dense ? shortest - 4 : 0;
        const Uint128 base_mask = netcalc::address::netmask_of<netcalc::address::V6>(base_length);
        const Uint128 base = random128(random) & base_mask;
        std::vector<Block6> blocks;
        for (int i = 0; i < count; ++i)
            blocks.push_back(random_block(random, base_mask, base, shortest, longest));
        const auto summary = netcalc::summarise::summarise(set_of(blocks), SummaryMode::exact);
        QVERIFY(summary);
        std::vector<Block6> ours;
        for (const auto& row : summary->blocks)
            ours.push_back(row.block);
        QCOMPARE(lines_of(ours), netcalc::test::oracle_output(u"python3"_s, {u"-c"_s, python_collapse}, lines_of(blocks)));
    }

    void single_and_whole_space_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<SummaryMode>("mode");
        QTest::addColumn<QString>("blocks");
        QTest::addColumn<QString>("in_set");
        QTest::addColumn<QString>("added");
        QTest::newRow("two /48s: one /46 adds two")
            << u"2001:db8:1::/48 2001:db8:2::/48"_s << SummaryMode::single << u"2001:db8::/46"_s
            << u"2417851639229258349412352"_s << u"2417851639229258349412352"_s;
        QTest::newRow("the two ends: ::/0 adds all but two")
            << u"::, ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"_s << SummaryMode::single << u"::/0"_s << u"2"_s
            << u"340282366920938463463374607431768211454"_s;
        QTest::newRow("the whole space exactly")
            << u"::/1 8000::/1"_s << SummaryMode::exact << u"::/0"_s << u"340282366920938463463374607431768211456"_s
            << u"0"_s;
        QTest::newRow("at most 1 of the whole space")
            << u"::/0"_s << SummaryMode::at_most << u"::/0"_s << u"340282366920938463463374607431768211456"_s
            << u"0"_s;
        QTest::newRow("a range") << u"2001:db8::1-2001:db8::6"_s << SummaryMode::exact
                                 << u"2001:db8::1/128 2001:db8::2/127 2001:db8::4/127 2001:db8::6/128"_s << u"6"_s
                                 << u"0"_s;
    }

    void single_and_whole_space()
    {
        QFETCH(QString, input);
        QFETCH(SummaryMode, mode);
        QFETCH(QString, blocks);
        QFETCH(QString, in_set);
        QFETCH(QString, added);
        netcalc::address::ItemReader reader(netcalc::address::ItemReader::Families::both);
        reader.add_line(input);
        QCOMPARE(reader.bad_line_count(), 0);
        const Set6 set = reader.take_set6();
        const auto summary = netcalc::summarise::summarise(set, mode, 1);
        QVERIFY(summary);
        std::vector<Block6> chosen;
        for (const auto& row : summary->blocks)
            chosen.push_back(row.block);
        QCOMPARE(lines_of(chosen).replace(u'\n', u' '), blocks);
        QCOMPARE(summary->addresses_in_set, in_set);
        QCOMPARE(netcalc::address::decimal_text(summary->addresses_added), added);
        check_cover(*summary, set);
    }

    // At most N against every combination of blocks of a /122, inside the
    // space and at both of its ends.
    void at_most_is_optimal_in_a_slash_122_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<Uint128>("base");
        QTest::addColumn<int>("budget");
        const Uint128 inside = Uint128(0x20010db800000000ull) << 64 | 0x1c0u;
        for (int budget = 2; budget <= 4; ++budget) {
            QTest::addRow("inside, N=%d", budget) << quint32(budget) << inside << budget;
            QTest::addRow("at ::, N=%d", budget) << quint32(10 + budget) << Uint128(0) << budget;
            QTest::addRow("at the top, N=%d", budget) << quint32(20 + budget) << Uint128(~Uint128(0) << 6) << budget;
        }
    }

    void at_most_is_optimal_in_a_slash_122()
    {
        QFETCH(quint32, seed);
        QFETCH(Uint128, base);
        QFETCH(int, budget);
        QRandomGenerator random(seed);
        for (int round = 0; round < (budget == 4 ? 6 : 30); ++round) {
            quint64 bits = 0;
            const int runs = 1 + int(random.bounded(6u));
            for (int r = 0; r < runs; ++r) {
                const int start = int(random.bounded(64u));
                const int length = 1 + int(random.bounded(std::min(12, 64 - start)));
                bits |= ((quint64(1) << length) - 1) << start;
            }
            std::vector<Range6> ranges;
            for (int a = 0; a < 64; ++a)
                if (bits >> a & 1)
                    ranges.push_back({base + Uint128(a), base + Uint128(a)});
            const Set6 set = Set6::from_ranges(ranges);
            const auto summary = netcalc::summarise::summarise(set, SummaryMode::at_most, budget);
            QVERIFY(summary);
            const auto [added, count] = brute_optimum(bits, budget);
            QCOMPARE(netcalc::address::decimal_text(summary->addresses_added), QString::number(added));
            QCOMPARE(int(summary->blocks.size()), count);
            check_cover(*summary, set);
        }
    }

    // At most N against the plain programme on sets spread over the whole
    // space: blocks of random lengths anywhere, and clusters of /64s far
    // apart, so that the added counts and the prices run to 2^127.
    void at_most_matches_the_plain_programme_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<quint32>("seed");
        for (const QString& shape : {u"anywhere"_s, u"clusters"_s, u"hosts at the ends"_s})
            for (quint32 seed = 1; seed <= 4; ++seed)
                QTest::addRow("%s, seed %u", qPrintable(shape), seed) << shape << seed;
    }

    void at_most_matches_the_plain_programme()
    {
        QFETCH(QString, shape);
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        std::vector<Block6> blocks;
        const int items = 300 + int(random.bounded(500u));
        for (int i = 0; i < items; ++i) {
            if (shape == u"anywhere") {
                blocks.push_back(random_block(random, 0, 0, 24, 128));
            } else if (shape == u"clusters") {
                const Uint128 cluster = Uint128(random.bounded(16u)) << 124 | Uint128(random.bounded(8u)) << 100;
                blocks.push_back(random_block(random, ~Uint128(0) << 80, cluster, 56, 64));
            } else {
                const Uint128 host = i % 2 ? ~Uint128(0) - Uint128(random.bounded(8192u)) : Uint128(random.bounded(8192u));
                blocks.push_back({host, 128});
            }
        }
        const Set6 set = set_of(blocks);
        const std::vector<Block6> exact = set.blocks();
        const int count = int(exact.size());
        QVERIFY(count > 20);
        for (const int budget : {2, 3 + int(random.bounded(quint32(count / 4))), count / 3, count / 2, count - 1}) {
            const auto summary = netcalc::summarise::summarise(set, SummaryMode::at_most, budget);
            QVERIFY(summary);
            const auto [added, fewest] = reference_optimum(exact, budget);
            QCOMPARE(netcalc::address::decimal_text(summary->addresses_added), netcalc::address::decimal_text(added));
            QCOMPARE(int(summary->blocks.size()), fewest);
            check_cover(*summary, set);
        }
    }
};

QTEST_GUILESS_MAIN(TestSummary6)
#include "test_summary6.moc"
