#include "core/acl/acl_minimiser.h"
#include "core/acl/prefix_table.h"
#include "core/address/address_set.h"
#include "tests/core/acl/acl_test_sets.h"
#include "tests/core/acl/shortest_lists.h"
#include "tests/support/test_locale.h"

#include <QTest>
#include <array>

using namespace Qt::Literals::StringLiterals;
using namespace netcalc;
using namespace netcalc::acl;
using namespace netcalc::acl::test;
using address::Uint128;
using address::V4;
using address::V6;

namespace {

// The subset's addresses of the window at `base` as their CIDR blocks, in
// order: every maximal aligned run of the bitmap.
template <class F>
std::vector<address::Block<F>> blocks_of_subset(typename F::Bits base, std::uint32_t subset)
{
    std::vector<address::Block<F>> blocks;
    int i = 0;
    while (i < window_size) {
        if ((subset >> i & 1) == 0) {
            ++i;
            continue;
        }
        int size = 1;
        while (i % (size * 2) == 0 && i + size * 2 <= window_size
            && ((subset >> i) & ((std::uint32_t(1) << (size * 2)) - 1)) == (std::uint32_t(1) << (size * 2)) - 1)
            size *= 2;
        blocks.push_back({typename F::Bits(base + typename F::Bits(i)), F::width - std::countr_zero(unsigned(size))});
        i += size;
    }
    return blocks;
}

// Every subset of the window at `base`: as many lines as the search's
// shortest, and exactly the subset's addresses permitted, no line leaving
// the window. Returns the first failure as text, or "".
template <class F>
QString check_every_subset(typename F::Bits base)
{
    const std::vector<int>& shortest = shortest_prefix_lists();
    for (std::uint32_t subset = 0; subset < subset_count; ++subset) {
        const auto blocks = blocks_of_subset<F>(base, subset);
        const auto lines = fewest_prefix_lines<F>(blocks);
        if (int(lines.size()) != shortest[subset])
            return u"subset %1: %2 lines, the shortest list has %3"_s.arg(subset, 4, 16, QChar(u'0'))
                .arg(lines.size())
                .arg(shortest[subset]);
        for (const PrefixLine<F>& line : lines)
            if (!in_block<F>(line.block.network, {base, F::width - 4}) || line.block.prefix_length < F::width - 4)
                return u"subset %1: a line leaves the window"_s.arg(subset, 4, 16, QChar(u'0'));
        for (int i = 0; i < window_size; ++i)
            if (list_permits<F>(lines, typename F::Bits(base + typename F::Bits(i))) != bool(subset >> i & 1))
                return u"subset %1: address %2 answered wrongly"_s.arg(subset, 4, 16, QChar(u'0')).arg(i);
        // Just outside the window, below and above it.
        if (list_permits<F>(lines, typename F::Bits(base - 1)) || list_permits<F>(lines, typename F::Bits(base + 16)))
            return u"subset %1: an address outside is permitted"_s.arg(subset, 4, 16, QChar(u'0'));
    }
    return {};
}

// Blocks as (the address's 64 high bits and 64 low bits in hexadecimal
// with a colon between, the prefix length).
using TextBlocks = QList<QPair<QString, int>>;

constexpr Uint128 v6(std::uint64_t high, std::uint64_t low) { return Uint128(high) << 64 | low; }

} // namespace

class TestPrefixTable : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    // The window's lines for every one of its 65,536 subsets are as few as
    // the exhaustive search finds, in a 32-bit and a 128-bit space.
    void every_subset_of_16_addresses_has_the_shortest_list_data()
    {
        QTest::addColumn<int>("family");
        QTest::newRow("IPv4, 10.1.2.48/28") << 4;
        QTest::newRow("IPv4, the bottom of the space") << 40;
        QTest::newRow("IPv6, 2001:db8:1:2:3:4:5:60/124") << 6;
        QTest::newRow("IPv6, the top of the space") << 60;
    }

    void every_subset_of_16_addresses_has_the_shortest_list()
    {
        QFETCH(int, family);
        QString failure;
        if (family == 4)
            failure = check_every_subset<V4>(0x0A010230u);
        else if (family == 40)
            failure = check_every_subset<V4>(0x10u);
        else if (family == 6)
            failure = check_every_subset<V6>(v6(0x20010DB800010002u, 0x0003000400050060u));
        else
            failure = check_every_subset<V6>(v6(~0ull, ~0ull - 31));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // Lines and their order for sets whose answer is known by hand.
    void known_answers_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("lines");
        QTest::newRow("a /24 without its ends") << u"10.0.0.1-10.0.0.254"_s
                                                << u"deny 10.0.0.0/32, deny 10.0.0.255/32, permit 10.0.0.0/24"_s;
        QTest::newRow("a /16 without one host") << u"10.0.0.0-10.0.41.254 10.0.42.0-10.0.255.255"_s
                                                << u"deny 10.0.41.255/32, permit 10.0.0.0/16"_s;
        QTest::newRow("two halves of a /23") << u"10.0.0.0-10.0.1.255"_s << u"permit 10.0.0.0/23"_s;
        QTest::newRow("the whole space") << u"0.0.0.0-255.255.255.255"_s << u"permit 0.0.0.0/0"_s;
        QTest::newRow("all but the top host") << u"0.0.0.0-255.255.255.254"_s
                                              << u"deny 255.255.255.255/32, permit 0.0.0.0/0"_s;
        QTest::newRow("the two ends of the space") << u"0.0.0.0 255.255.255.255"_s
                                                   << u"permit 0.0.0.0/32, permit 255.255.255.255/32"_s;
        QTest::newRow("three quarters of a /24") << u"10.0.0.0-10.0.0.191"_s
                                                 << u"permit 10.0.0.128/26, permit 10.0.0.0/25"_s;
    }

    void known_answers()
    {
        QFETCH(QString, set);
        QFETCH(QString, lines);
        QStringList texts;
        for (const AclLine& line : fewest_prefix_acl_lines(ranges_of(set)))
            texts.append((line.action == Action::permit ? u"permit "_s : u"deny "_s) + cidr_text(line.cube));
        QCOMPARE(texts.join(u", "_s), lines);
    }

    // Twenty /24s far apart, each without one host: a deny and a permit each,
    // in the mode of prefix lines and in the free-wildcard deny mode, both
    // proven; the contiguous lines are eight to a /24.
    void scattered_blocks_without_a_host_each_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("proven");
        QTest::newRow("contiguous") << int(Mode::contiguous) << 160 << true;
        QTest::newRow("contiguous with deny") << int(Mode::contiguous_deny) << 40 << true;
        QTest::newRow("deny") << int(Mode::deny_first) << 40 << false;
    }

    void scattered_blocks_without_a_host_each()
    {
        QFETCH(int, mode);
        QFETCH(int, lines);
        QFETCH(bool, proven);
        address::AddressSetBuilder builder;
        for (std::uint32_t i = 0; i < 20; ++i) {
            const std::uint32_t block = 0x0A000000u | (i * 7) << 16 | (i * 3) << 8;
            builder.add({block, block + 4});
            builder.add({block + 6, block + 255});
        }
        const address::AddressSet set = builder.build();
        const AclAnswer answer = minimise(set.ranges(), Mode(mode));
        QCOMPARE(int(answer.lines.size()), lines);
        QCOMPARE(answer.proven_minimal, proven);
        QVERIFY(answer.checked);
        QVERIFY(answer.lower_bound <= lines);
        // The bound is the same on every run.
        QCOMPARE(minimise(set.ranges(), Mode(mode)).lower_bound, answer.lower_bound);
    }

    // Blocks deep in the 128-bit space and across all of it: the lines are
    // the ones a reader finds by hand, and their first match answers every
    // probe as the blocks do.
    void deep_ipv6_blocks_data()
    {
        QTest::addColumn<TextBlocks>("blocks");
        QTest::addColumn<int>("lines");
        using Blocks = TextBlocks;
        QTest::newRow("one host") << Blocks{{u"20010db800000000:0000000000000001"_s, 128}} << 1;
        QTest::newRow("a /124 without one host")
            << Blocks{{u"20010db800000000:0000000000000000"_s, 128}, {u"20010db800000000:0000000000000002"_s, 127},
                   {u"20010db800000000:0000000000000004"_s, 126}, {u"20010db800000000:0000000000000008"_s, 125}}
            << 2;
        QTest::newRow("the two ends of the space")
            << Blocks{{u"0000000000000000:0000000000000000"_s, 128}, {u"ffffffffffffffff:ffffffffffffffff"_s, 128}} << 2;
        QTest::newRow("the whole space") << Blocks{{u"0000000000000000:0000000000000000"_s, 0}} << 1;
        QTest::newRow("all but ::") << [] {
            Blocks blocks;
            for (int length = 128; length >= 1; --length)
                blocks.append({u"%1:%2"_s.arg(length <= 64 ? quint64(1) << (64 - length) : 0, 16, 16, QChar(u'0'))
                                      .arg(length > 64 ? quint64(1) << (128 - length) : 0, 16, 16, QChar(u'0')),
                    length});
            std::sort(blocks.begin(), blocks.end());
            return blocks;
        }() << 2;
    }

    void deep_ipv6_blocks()
    {
        QFETCH(TextBlocks, blocks);
        QFETCH(int, lines);
        std::vector<address::Block<V6>> input;
        for (const auto& [text, length] : blocks) {
            const QStringList halves = text.split(u':');
            input.push_back({v6(halves[0].toULongLong(nullptr, 16), halves[1].toULongLong(nullptr, 16)), length});
        }
        const auto answer = fewest_prefix_lines<V6>(input);
        QCOMPARE(int(answer.size()), lines);
        // Probes: each block's ends and the addresses just beside them.
        for (const auto& block : input)
            for (const Uint128 probe : {block.network, block.last(), Uint128(block.network - 1), Uint128(block.last() + 1)}) {
                const bool inside = std::any_of(input.begin(), input.end(), [&](const auto& b) { return in_block<V6>(probe, b); });
                QCOMPARE(list_permits<V6>(answer, probe), inside);
            }
    }
};

QTEST_GUILESS_MAIN(TestPrefixTable)
#include "test_prefix_table.moc"
