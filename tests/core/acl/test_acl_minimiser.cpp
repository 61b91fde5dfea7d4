#include "core/acl/acl_minimiser.h"
#include "core/acl/acl_report.h"
#include "core/acl/set_cover.h"
#include "tests/core/acl/acl_test_sets.h"
#include "tests/core/acl/shortest_lists.h"
#include "tests/support/test_locale.h"

#include <QTest>
#include <bit>
#include <bitset>
#include <chrono>
#include <thread>

using namespace Qt::Literals::StringLiterals;
using namespace netcalc::acl;
using namespace netcalc::acl::test;

namespace {

// The fewest cubes covering a set of the 256 addresses 0..255, found without
// consensus or any bound: every one of the 3^8 cubes is tried against the
// bitmap, the maximal ones kept, and covers of 1, 2, 3, ... of them tried in
// turn, always through the lowest address still uncovered.
class ExhaustiveMinimum {
public:
    explicit ExhaustiveMinimum(const std::bitset<256>& set) : set_(set)
    {
        std::vector<std::bitset<256>> inside;
        for (unsigned wildcard = 0; wildcard < 256; ++wildcard) {
            for (unsigned address = 0; address < 256; ++address) {
                if ((address & wildcard) != 0)
                    continue;
                std::bitset<256> cube;
                for (unsigned a = 0; a < 256; ++a)
                    cube[a] = ((a ^ address) & ~wildcard & 255) == 0;
                if ((cube & ~set_).none())
                    inside.push_back(cube);
            }
        }
        for (const auto& cube : inside) {
            const bool smaller = std::any_of(inside.begin(), inside.end(),
                [&](const auto& other) { return other != cube && (cube & ~other).none(); });
            if (!smaller)
                maximal_.push_back(cube);
        }
    }

    int count() const
    {
        for (int k = 0;; ++k)
            if (fits(set_, k))
                return k;
    }

private:
    bool fits(const std::bitset<256>& uncovered, int k) const
    {
        if (uncovered.none())
            return true;
        if (k == 0)
            return false;
        std::size_t lowest = 0;
        while (!uncovered[lowest])
            ++lowest;
        for (const auto& cube : maximal_)
            if (cube[lowest] && fits(uncovered & ~cube, k - 1))
                return true;
        return false;
    }

    std::bitset<256> set_;
    std::vector<std::bitset<256>> maximal_;
};

std::bitset<256> bitset_of(const std::vector<bool>& in)
{
    std::bitset<256> bits;
    for (std::size_t i = 0; i < in.size(); ++i)
        bits[i] = in[i];
    return bits;
}

QString blocks_text(const AclLines& lines)
{
    QStringList texts;
    for (const AclLine& line : lines)
        texts << cidr_text(line.cube);
    return texts.join(u' ');
}

// The fewest columns covering every row of a problem of at most 20 columns,
// by trying every subset of them in order of size.
int brute_force_minimum(const CoverProblem& problem)
{
    std::vector<std::uint32_t> row_masks;
    for (const auto& row : problem.columns_of_row) {
        std::uint32_t mask = 0;
        for (const CoverIndex c : row)
            mask |= std::uint32_t(1) << c;
        row_masks.push_back(mask);
    }
    int best = int(problem.column_count) + 1;
    for (std::uint32_t chosen = 0; chosen < (std::uint32_t(1) << problem.column_count); ++chosen) {
        const int size = std::popcount(chosen);
        if (size < best
            && std::all_of(row_masks.begin(), row_masks.end(), [&](std::uint32_t row) { return (row & chosen) != 0; }))
            best = size;
    }
    return best;
}

// Rows of two to `widest` random columns each, which neither domination nor
// forced columns take apart, so the search must bound and branch.
CoverProblem random_problem(QRandomGenerator& random, int columns, int rows, int widest)
{
    CoverProblem problem;
    problem.column_count = CoverIndex(columns);
    for (int r = 0; r < rows; ++r) {
        std::vector<CoverIndex> row;
        const int width = 2 + int(random.bounded(widest - 1));
        for (int i = 0; i < width; ++i)
            row.push_back(CoverIndex(random.bounded(columns)));
        problem.columns_of_row.push_back(std::move(row));
    }
    return problem;
}

// The set of addresses 0..size-1 but the `missing` ones.
RangeList all_but(std::uint32_t base, std::size_t size, const std::vector<std::size_t>& missing)
{
    std::vector<bool> in(size, true);
    for (const std::size_t m : missing)
        in[m] = false;
    return ranges_of_bitmap(base, in);
}

} // namespace

class TestAclMinimiser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    // The answers of Python's ipaddress.summarize_address_range for the same ranges.
    void contiguous_lines_are_the_cidr_blocks_data()
    {
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("blocks");
        QTest::newRow("the /24 without its ends") << u"10.0.0.1-10.0.0.254"_s
            << u"10.0.0.1/32 10.0.0.2/31 10.0.0.4/30 10.0.0.8/29 10.0.0.16/28 10.0.0.32/27 10.0.0.64/26 "
               "10.0.0.128/26 10.0.0.192/27 10.0.0.224/28 10.0.0.240/29 10.0.0.248/30 10.0.0.252/31 "
               "10.0.0.254/32"_s;
        QTest::newRow("the whole space") << u"0.0.0.0-255.255.255.255"_s << u"0.0.0.0/0"_s;
        QTest::newRow("one host") << u"192.168.1.5"_s << u"192.168.1.5/32"_s;
        QTest::newRow("across octets") << u"66.132.13.43-66.132.16.107"_s
            << u"66.132.13.43/32 66.132.13.44/30 66.132.13.48/28 66.132.13.64/26 66.132.13.128/25 "
               "66.132.14.0/23 66.132.16.0/26 66.132.16.64/27 66.132.16.96/29 66.132.16.104/30"_s;
        QTest::newRow("wide") << u"196.57.243.74-225.69.76.64"_s
            << u"196.57.243.74/31 196.57.243.76/30 196.57.243.80/28 196.57.243.96/27 196.57.243.128/25 "
               "196.57.244.0/22 196.57.248.0/21 196.58.0.0/15 196.60.0.0/14 196.64.0.0/10 196.128.0.0/9 "
               "197.0.0.0/8 198.0.0.0/7 200.0.0.0/5 208.0.0.0/4 224.0.0.0/8 225.0.0.0/10 225.64.0.0/14 "
               "225.68.0.0/16 225.69.0.0/18 225.69.64.0/21 225.69.72.0/22 225.69.76.0/26 225.69.76.64/32"_s;
        QTest::newRow("two ranges") << u"231.148.238.20-231.148.242.235 255.255.255.254-255.255.255.255"_s
            << u"231.148.238.20/30 231.148.238.24/29 231.148.238.32/27 231.148.238.64/26 231.148.238.128/25 "
               "231.148.239.0/24 231.148.240.0/23 231.148.242.0/25 231.148.242.128/26 231.148.242.192/27 "
               "231.148.242.224/29 231.148.242.232/30 255.255.255.254/31"_s;
    }

    void contiguous_lines_are_the_cidr_blocks()
    {
        QFETCH(QString, range);
        QFETCH(QString, blocks);
        const AclAnswer answer = minimise(ranges_of(range), Mode::contiguous);
        QCOMPARE(blocks_text(answer.lines), blocks);
        QVERIFY(answer.checked);
    }

    // Line counts worked out by hand: the /24 minus its ends needs 8 permit
    // lines with free wildcards (each line fixes one bit to 1 and another to
    // 0), and 3 with denies first, since 2 lines are two permits or a cube
    // minus a cube.
    void line_counts_of_each_mode_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("contiguous");
        QTest::addColumn<int>("fewest");
        QTest::addColumn<bool>("proven");
        QTest::addColumn<int>("deny_first");
        QTest::newRow("the /24 without its ends") << u"10.0.0.1-10.0.0.254"_s << 14 << 8 << true << 3;
        QTest::newRow("the whole space") << u"0.0.0.0-255.255.255.255"_s << 1 << 1 << true << 1;
        QTest::newRow("one host") << u"10.9.8.7"_s << 1 << 1 << true << 1;
        QTest::newRow("two /24 a /23 apart") << u"10.1.1.0-10.1.1.255 10.1.3.0-10.1.3.255"_s << 2 << 1 << true << 1;
        QTest::newRow("two hosts in one bit") << u"10.0.0.0 138.0.0.0"_s << 2 << 1 << true << 1;
        QTest::newRow("two hosts in two bits") << u"10.0.0.0 10.0.0.3"_s << 2 << 2 << true << 2;
        QTest::newRow("a /16 without one host") << u"10.0.0.0-10.0.41.254 10.0.42.0-10.0.255.255"_s << 16 << 16
                                                << true << 2;
    }

    void line_counts_of_each_mode()
    {
        QFETCH(QString, set);
        QFETCH(int, contiguous);
        QFETCH(int, fewest);
        QFETCH(bool, proven);
        QFETCH(int, deny_first);
        const RangeList target = ranges_of(set);
        QCOMPARE(int(minimise(target, Mode::contiguous).lines.size()), contiguous);
        const AclAnswer least = minimise(target, Mode::fewest);
        QCOMPARE(int(least.lines.size()), fewest);
        QCOMPARE(least.proven_minimal, proven);
        QCOMPARE(least.lower_bound, proven ? fewest : least.lower_bound);
        QVERIFY(least.checked);
        const AclAnswer denying = minimise(target, Mode::deny_first);
        QCOMPARE(int(denying.lines.size()), deny_first);
        QVERIFY(denying.checked);
        // Each of these counts is the least any ordered list can have.
        QVERIFY(denying.proven_minimal);
        QCOMPARE(denying.lower_bound, deny_first);
    }

    // Each mode on random sets of random windows, expanded address by address.
    void every_mode_permits_exactly_the_set_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<quint32>("base");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("runs");
        QTest::addColumn<int>("longest");
        QTest::newRow("hosts in a /24") << 1u << address_of(u"10.0.0.0"_s) << 256 << 24 << 1;
        QTest::newRow("runs in a /24") << 2u << address_of(u"192.168.7.0"_s) << 256 << 6 << 40;
        QTest::newRow("dense /24") << 3u << address_of(u"172.16.0.0"_s) << 256 << 200 << 1;
        QTest::newRow("runs in a /20") << 4u << address_of(u"10.32.0.0"_s) << 4096 << 12 << 700;
        QTest::newRow("hosts in a /20") << 5u << address_of(u"10.48.0.0"_s) << 4096 << 16 << 3;
        QTest::newRow("runs in a /16") << 6u << address_of(u"100.64.0.0"_s) << 65536 << 6 << 9000;
        QTest::newRow("top of the space") << 7u << address_of(u"255.255.255.0"_s) << 256 << 8 << 50;
        QTest::newRow("bottom of the space") << 8u << 0u << 1024 << 8 << 100;
    }

    void every_mode_permits_exactly_the_set()
    {
        QFETCH(quint32, seed);
        QFETCH(quint32, base);
        QFETCH(int, size);
        QFETCH(int, runs);
        QFETCH(int, longest);
        QRandomGenerator random(seed);
        for (int round = 0; round < 6; ++round) {
            const std::vector<bool> in = random_window_set(random, std::size_t(size), runs, longest);
            const RangeList target = ranges_of_bitmap(base, in);
            int counts[4] = {};
            int mode_index = 0;
            for (const Mode mode : {Mode::contiguous, Mode::fewest, Mode::deny_first, Mode::contiguous_deny}) {
                const AclAnswer answer = minimise(target, mode);
                QCOMPARE(difference_in_window(answer.lines, base, in), QString());
                QVERIFY(answer.checked);
                QVERIFY(answer.lower_bound <= int(answer.lines.size()));
                counts[mode_index++] = int(answer.lines.size());
            }
            QVERIFY2(counts[1] <= counts[0], qPrintable(u"fewest %1 > contiguous %2"_s.arg(counts[1]).arg(counts[0])));
            QVERIFY2(counts[2] <= counts[1], qPrintable(u"deny %1 > fewest %2"_s.arg(counts[2]).arg(counts[1])));
            QVERIFY2(counts[3] <= counts[0], qPrintable(u"contiguous-deny %1 > contiguous %2"_s.arg(counts[3]).arg(counts[0])));
            QVERIFY2(counts[2] <= counts[3], qPrintable(u"deny %1 > contiguous-deny %2"_s.arg(counts[2]).arg(counts[3])));

            // The single line holds the set, and the extras are the rest of what it matches.
            const AclAnswer single = minimise(target, Mode::single);
            QCOMPARE(single.lines.size(), std::size_t(1));
            const Cube cube = single.lines.front().cube;
            std::uint64_t extras = 0;
            std::vector<bool> extra_in(in.size(), false);
            for (std::size_t i = 0; i < in.size(); ++i) {
                const bool matched = permits(single.lines, base + std::uint32_t(i));
                QVERIFY(matched || !in[i]);
                extra_in[i] = matched && !in[i];
                extras += extra_in[i];
            }
            QCOMPARE(single.extra_count, extras);
            QCOMPARE(difference_in_window(permit_lines(single.extra_blocks), base, extra_in), QString());
            // No smaller cube holds the set: freeing one bit fewer loses an address.
            for (std::uint32_t bits = cube.wildcard; bits != 0; bits &= bits - 1) {
                const std::uint32_t bit = bits & (~bits + 1);
                const Cube smaller = make_cube(cube.address, cube.wildcard & ~bit);
                const Cube other = make_cube(cube.address | bit, cube.wildcard & ~bit);
                bool in_smaller = false;
                bool in_other = false;
                for (std::size_t i = 0; i < in.size(); ++i) {
                    if (!in[i])
                        continue;
                    in_smaller = in_smaller || permits({{Action::permit, smaller}}, base + std::uint32_t(i));
                    in_other = in_other || permits({{Action::permit, other}}, base + std::uint32_t(i));
                }
                QVERIFY(in_smaller && in_other);
            }
        }
    }

    // Sets within 256 addresses against the exhaustive minimum: a proven
    // count is that minimum, and any bound holds.
    void fewest_is_the_exhaustive_minimum_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("runs");
        QTest::addColumn<int>("longest");
        QTest::newRow("hosts in 16") << 11u << 16 << 7 << 1;
        QTest::newRow("hosts in 64") << 12u << 64 << 14 << 1;
        QTest::newRow("runs in 256") << 13u << 256 << 4 << 60;
        QTest::newRow("short runs in 256") << 14u << 256 << 10 << 6;
        QTest::newRow("dense 32") << 15u << 32 << 25 << 1;
    }

    void fewest_is_the_exhaustive_minimum()
    {
        QFETCH(quint32, seed);
        QFETCH(int, size);
        QFETCH(int, runs);
        QFETCH(int, longest);
        QRandomGenerator random(seed);
        for (int round = 0; round < 5; ++round) {
            const std::vector<bool> in = random_window_set(random, std::size_t(size), runs, longest);
            const RangeList target = ranges_of_bitmap(0, in);
            const AclAnswer answer = minimise(target, Mode::fewest);
            const int minimum = ExhaustiveMinimum(bitset_of(in)).count();
            QCOMPARE(difference_in_window(answer.lines, 0, in), QString());
            QVERIFY(answer.proven_minimal);
            QCOMPARE(int(answer.lines.size()), minimum);
        }
    }

    // Sets in one block of 4,096 addresses, of the kinds engineers paste:
    // the search proves its count within the default work, on every machine
    // alike, where a search bounded by independent rows alone had not
    // finished one of the last three within five seconds.
    void sets_in_a_block_of_4096_are_proven_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("runs");
        QTest::addColumn<int>("longest");
        QTest::newRow("60 runs up to 150 long") << 21u << 60 << 150;
        QTest::newRow("60 more runs") << 25u << 60 << 150;
        QTest::newRow("100 runs up to 80 long") << 26u << 100 << 80;
        QTest::newRow("1,800 hosts drawn at random") << 24u << 1800 << 1;
    }

    void sets_in_a_block_of_4096_are_proven()
    {
        QFETCH(quint32, seed);
        QFETCH(int, runs);
        QFETCH(int, longest);
        QRandomGenerator random(seed);
        const std::vector<bool> in = random_window_set(random, 4096, runs, longest);
        const std::uint32_t base = address_of(u"10.77.16.0"_s);
        const AclAnswer answer = minimise(ranges_of_bitmap(base, in), Mode::fewest);
        QCOMPARE(difference_in_window(answer.lines, base, in), QString());
        QVERIFY(answer.proven_minimal);
        QCOMPARE(answer.lower_bound, int(answer.lines.size()));
    }

    // A search stopped by its caller (a newer request, the cancel button)
    // at once, early or midway still answers with an exact list and a bound
    // that holds; it only stops claiming a proof it has not finished.
    void a_stopped_search_still_answers_exactly_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("runs");
        QTest::addColumn<int>("longest");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("looks");
        const int fewest = int(Mode::fewest);
        const int deny_first = int(Mode::deny_first);
        QTest::newRow("fewest, dense /20, at once") << fewest << 2000 << 1 << 4096 << 0;
        QTest::newRow("fewest, dense /20, early") << fewest << 2000 << 1 << 4096 << 3;
        QTest::newRow("fewest, dense /20, midway") << fewest << 2000 << 1 << 4096 << 300;
        QTest::newRow("fewest, runs in a /16, midway") << fewest << 300 << 400 << 65536 << 50;
        QTest::newRow("deny first, dense /20, early") << deny_first << 2000 << 1 << 4096 << 3;
        QTest::newRow("deny first, runs in a /16, midway") << deny_first << 300 << 400 << 65536 << 50;
    }

    void a_stopped_search_still_answers_exactly()
    {
        QFETCH(int, mode);
        QFETCH(int, runs);
        QFETCH(int, longest);
        QFETCH(int, size);
        QFETCH(int, looks);
        QRandomGenerator random(31);
        const std::vector<bool> in = random_window_set(random, std::size_t(size), runs, longest);
        const std::uint32_t base = address_of(u"172.20.0.0"_s);
        int looked = 0;
        const AclAnswer answer = minimise(ranges_of_bitmap(base, in), Mode(mode),
            SearchBudget::of_work(60 * SearchBudget::default_work),
            netcalc::work::StopToken([&] { return ++looked > looks; }));
        QVERIFY(looked > looks); // it did stop
        QCOMPARE(difference_in_window(answer.lines, base, in), QString());
        QVERIFY(answer.checked);
        QVERIFY(!answer.proven_minimal);
        QVERIFY(answer.lower_bound <= int(answer.lines.size()));
        QVERIFY(answer.lower_bound >= 1);
    }

    // Random covering problems against every subset of their columns: the
    // search's count is the minimum, and it is proven. A pruning rule that
    // dropped a column some smaller cover needs would claim a larger cover
    // proven here.
    void minimum_cover_is_the_brute_force_minimum_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("widest");
        QTest::newRow("14 columns, 45 rows up to 6") << 112u << 14 << 45 << 6;
        QTest::newRow("18 columns, 70 rows up to 4") << 135u << 18 << 70 << 4;
        QTest::newRow("20 columns, 45 rows up to 3") << 150u << 20 << 45 << 3;
        QTest::newRow("20 columns, 100 pairs") << 157u << 20 << 100 << 2;
        QTest::newRow("20 columns, 100 rows up to 6") << 160u << 20 << 100 << 6;
    }

    void minimum_cover_is_the_brute_force_minimum()
    {
        QFETCH(quint32, seed);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, widest);
        QRandomGenerator random(seed);
        for (int round = 0; round < 40; ++round) {
            const CoverProblem problem = random_problem(random, columns, rows, widest);
            const int minimum = brute_force_minimum(problem);
            netcalc::work::WorkBudget budget(SearchBudget::default_work, std::chrono::steady_clock::now() + std::chrono::hours(1));
            const CoverAnswer answer = minimum_cover(problem, budget);
            for (const auto& row : problem.columns_of_row)
                QVERIFY(std::any_of(row.begin(), row.end(), [&](CoverIndex c) {
                    return std::find(answer.columns.begin(), answer.columns.end(), c) != answer.columns.end();
                }));
            QVERIFY(answer.proven);
            QCOMPARE(int(answer.columns.size()), minimum);
            QCOMPARE(answer.lower_bound, minimum);
        }
    }

    // The search stops where its work runs out, never where a clock says:
    // the same set gives the same lines and the same bound when run twice,
    // and again when every look at the stop token takes a while, as on a
    // busy or slow machine. Each set is one whose answer a quarter of the
    // work would change.
    void the_same_set_gives_the_same_answer_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("runs");
        QTest::addColumn<int>("longest");
        QTest::addColumn<qint64>("work");
        const int fewest = int(Mode::fewest);
        QTest::newRow("fewest, runs in a /20") << fewest << 4096 << 200 << 24 << qint64(10'000'000);
        QTest::newRow("fewest, hosts in a /18, bound only") << fewest << 16384 << 6000 << 1 << qint64(30'000'000);
        QTest::newRow("deny first, runs in a /20") << int(Mode::deny_first) << 4096 << 200 << 24 << qint64(10'000'000);
    }

    void the_same_set_gives_the_same_answer()
    {
        QFETCH(int, mode);
        QFETCH(int, size);
        QFETCH(int, runs);
        QFETCH(int, longest);
        QFETCH(qint64, work);
        QRandomGenerator random(51);
        const std::vector<bool> in = random_window_set(random, std::size_t(size), runs, longest);
        const RangeList set = ranges_of_bitmap(address_of(u"10.96.0.0"_s), in);
        const SearchBudget budget{work};
        const AclAnswer first = minimise(set, Mode(mode), budget);
        const AclAnswer less = minimise(set, Mode(mode), SearchBudget{work / 4});
        QVERIFY(less.lines != first.lines || less.lower_bound != first.lower_bound);
        const AclAnswer again = minimise(set, Mode(mode), budget);
        int looks = 0;
        const AclAnswer slowed = minimise(set, Mode(mode), budget, netcalc::work::StopToken([&] {
            if (++looks % 4 == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return false;
        }));
        QVERIFY(looks > 4); // the slow path was taken
        QVERIFY(!first.proven_minimal); // the work ran out before the proof
        for (const AclAnswer* other : {&again, &slowed}) {
            QCOMPARE(other->lines, first.lines);
            QCOMPARE(other->lower_bound, first.lower_bound);
            QCOMPARE(other->proven_minimal, first.proven_minimal);
        }
    }

    // A cube's count of addresses in a range, against counting them one by
    // one: both ends are in the range.
    void cube_matches_in_a_range_data()
    {
        QTest::addColumn<quint32>("address");
        QTest::addColumn<quint32>("wildcard");
        QTest::addColumn<quint32>("first");
        QTest::addColumn<quint32>("last");
        QTest::newRow("a host, itself") << 0x0A000005u << 0u << 0x0A000005u << 0x0A000005u;
        QTest::newRow("a host, just above it") << 0x0A000005u << 0u << 0x0A000000u << 0x0A000005u;
        QTest::newRow("a host, just below it") << 0x0A000005u << 0u << 0x0A000005u << 0x0A0000FFu;
        QTest::newRow("spread cube, ending on its last") << 0x0A000010u << 0x00000A05u << 0x0A000000u << 0x0A000A15u;
        QTest::newRow("spread cube, inner range") << 0x0A000010u << 0x00000A05u << 0x0A000011u << 0x0A000814u;
        QTest::newRow("odd addresses, odd ends") << 0x0A000001u << 0x0000FFFEu << 0x0A000003u << 0x0A000FFFu;
        QTest::newRow("top of the space") << 0xFFFFFF00u << 0x000000F3u << 0xFFFFFF01u << 0xFFFFFFFFu;
        QTest::newRow("bottom of the space") << 0u << 0x0000003Cu << 0u << 0x00000020u;
    }

    void cube_matches_in_a_range()
    {
        QFETCH(quint32, address);
        QFETCH(quint32, wildcard);
        QFETCH(quint32, first);
        QFETCH(quint32, last);
        const Cube cube = make_cube(address, wildcard);
        std::uint64_t counted = 0;
        for (std::uint64_t a = first; a <= last; ++a)
            counted += cube_contains(cube, std::uint32_t(a));
        QCOMPARE(matches_in_range(cube, {first, last}), counted);
    }

    // When denying first gives no fewer lines than the permit cover, the
    // answer is the permit cover: lines that only permit read plainly and
    // do not depend on their order.
    void deny_first_keeps_permits_on_a_tie_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("denies");
        // Three permits, or the rest of the /29 (two lines) turned to denies
        // and "permit 10.0.0.0/29": worked out by hand over all cubes of the /29.
        QTest::newRow("a /29 without 3 and 6") << u"10.0.0.0-10.0.0.2 10.0.0.4-10.0.0.5 10.0.0.7"_s << 3 << false;
        QTest::newRow("a /29 without 2, 5 and 6") << u"10.0.0.0-10.0.0.1 10.0.0.3-10.0.0.4 10.0.0.7"_s << 3 << false;
        // Here the denies win outright: 16 permits against 2 lines.
        QTest::newRow("a /16 without one host") << u"10.0.0.0-10.0.41.254 10.0.42.0-10.0.255.255"_s << 2 << true;
    }

    void deny_first_keeps_permits_on_a_tie()
    {
        QFETCH(QString, set);
        QFETCH(int, lines);
        QFETCH(bool, denies);
        const AclAnswer answer = minimise(ranges_of(set), Mode::deny_first);
        QCOMPARE(int(answer.lines.size()), lines);
        const bool any_deny = std::any_of(
            answer.lines.begin(), answer.lines.end(), [](const AclLine& line) { return line.action == Action::deny; });
        QCOMPARE(any_deny, denies);
    }

    // The single line's extras are listed whole up to the most an answer
    // lists, and marked cut only beyond it, whether the extras run past it
    // in ranges or only in the blocks they split into.
    void single_line_extras_are_cut_only_when_cut_data()
    {
        QTest::addColumn<int>("ranges");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<bool>("cut");
        const int most = int(most_extra_blocks);
        QTest::newRow("one host fewer than the most") << most - 1 << 1 << most - 1 << false;
        QTest::newRow("exactly the most hosts") << most << 1 << most << false;
        QTest::newRow("one host more") << most + 1 << 1 << most << true;
        // Each extra range of two hosts across a /31 boundary is two blocks.
        QTest::newRow("pairs making exactly the most blocks") << most / 2 << 2 << most << false;
        QTest::newRow("pairs making more blocks than ranges allowed") << most / 2 + 1 << 2 << most << true;
    }

    void single_line_extras_are_cut_only_when_cut()
    {
        QFETCH(int, ranges);
        QFETCH(int, width);
        QFETCH(int, blocks);
        QFETCH(bool, cut);
        // Every fourth address starts an extra range (1 or 1-2 of each four),
        // in a /12 whose first and last addresses are in the set.
        std::vector<std::size_t> missing;
        for (int i = 0; i < ranges; ++i)
            for (int w = 0; w < width; ++w)
                missing.push_back(std::size_t(4 * i + 1 + w));
        const std::size_t size = std::size_t(1) << 20;
        const AclAnswer answer = minimise(all_but(address_of(u"10.16.0.0"_s), size, missing), Mode::single);
        QCOMPARE(answer.lines.front().cube, make_cube(address_of(u"10.16.0.0"_s), std::uint32_t(size - 1)));
        QCOMPARE(answer.extra_count, std::uint64_t(missing.size()));
        QCOMPARE(int(answer.extra_blocks.size()), blocks);
        QCOMPARE(answer.extras_cut, cut);
    }

    // The proof's words: a proven answer says so; one cut short names the
    // lines it found, then the bound.
    void proof_status_names_lines_then_bound()
    {
        QRandomGenerator random(61);
        const std::vector<bool> in = random_window_set(random, 4096, 2000, 1);
        const AclAnswer cut = minimise(ranges_of_bitmap(address_of(u"10.64.0.0"_s), in), Mode::fewest, SearchBudget{1});
        QVERIFY(!cut.proven_minimal);
        QVERIFY(cut.lower_bound < int(cut.lines.size()));
        QCOMPARE(proof_status(cut), u"找到 %1 条，至少需要 %2 条"_s.arg(cut.lines.size()).arg(cut.lower_bound));
        const AclAnswer proven = minimise(ranges_of(u"10.0.0.1-10.0.0.254"_s), Mode::fewest);
        QVERIFY(proven.proven_minimal);
        QCOMPARE(proof_status(proven), u"已证明最少"_s);
    }

    void every_other_address_is_one_line()
    {
        std::vector<bool> in(65536);
        for (std::size_t i = 0; i < in.size(); i += 2)
            in[i] = true;
        const std::uint32_t base = address_of(u"10.20.0.0"_s);
        const AclAnswer answer = minimise(ranges_of_bitmap(base, in), Mode::fewest);
        QCOMPARE(answer.lines.size(), std::size_t(1));
        QCOMPARE(answer.lines.front().cube, make_cube(base, 0xFFFEu));
        QVERIFY(answer.proven_minimal);
    }

    // Subsets of 16 addresses, every seventh of all 65,536: the deny-first
    // answer permits exactly the subset (read address by address), is never
    // shorter than the exhaustive minimum with any wildcard, its bound never
    // above it, and a list it calls proven has exactly that many lines.
    void deny_first_against_the_exhaustive_minimum()
    {
        const std::vector<int>& minimum = shortest_wildcard_lists();
        const std::uint32_t base = address_of(u"172.16.9.32"_s);
        for (std::uint32_t subset = 0; subset < std::uint32_t(subset_count); subset += 7) {
            std::vector<bool> in(window_size);
            for (int i = 0; i < window_size; ++i)
                in[std::size_t(i)] = subset >> i & 1;
            const AclAnswer answer = minimise(ranges_of_bitmap(base, in), Mode::deny_first);
            const QString where = u"subset %1"_s.arg(subset, 4, 16, QChar(u'0'));
            QVERIFY2(difference_in_window(answer.lines, base, in).isEmpty(), qPrintable(where));
            QVERIFY2(int(answer.lines.size()) >= minimum[subset], qPrintable(where));
            QVERIFY2(answer.lower_bound <= minimum[subset], qPrintable(where));
            if (answer.proven_minimal)
                QVERIFY2(int(answer.lines.size()) == minimum[subset], qPrintable(where));
        }
    }

    // Twenty scattered /24s, each without one host: the deny-first list denies
    // each host before permitting its /24, and the bound from separated pairs
    // is the same on every run (no search's time enters it).
    void scattered_blocks_without_a_host()
    {
        QStringList items;
        std::uint32_t state = 11;
        for (int i = 0; i < 20; ++i) {
            state = state * 1103515245u + 12345u;
            const std::uint32_t network = (state & 0xFFFFFF00u);
            const std::uint32_t host = network + 1 + (state >> 3) % 254;
            items << dotted(network) + u'-' + dotted(host - 1) << dotted(host + 1) + u'-' + dotted(network + 255);
        }
        const RangeList set = netcalc::address::AddressSet::from_ranges(ranges_of(items.join(u' '))).ranges();
        QCOMPARE(set.size(), std::size_t(40));
        const AclAnswer first = minimise(set, Mode::deny_first);
        QCOMPARE(first.lines.size(), std::size_t(40));
        QVERIFY(first.checked);
        QVERIFY2(first.lower_bound >= 8, qPrintable(QString::number(first.lower_bound)));
        for (int run = 0; run < 2; ++run)
            QCOMPARE(minimise(set, Mode::deny_first).lower_bound, first.lower_bound);
    }

    void nothing_needs_no_line()
    {
        for (const Mode mode : {Mode::contiguous, Mode::fewest, Mode::deny_first, Mode::single}) {
            const AclAnswer answer = minimise({}, mode);
            QVERIFY(answer.lines.empty());
            QCOMPARE(answer.lower_bound, 0);
        }
    }

private:
    static AclLines permit_lines(const std::vector<Cube>& cubes)
    {
        AclLines lines;
        for (const Cube& cube : cubes)
            lines.push_back({Action::permit, cube});
        return lines;
    }
};

QTEST_GUILESS_MAIN(TestAclMinimiser)
#include "test_acl_minimiser.moc"
