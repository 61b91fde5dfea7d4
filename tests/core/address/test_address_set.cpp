#include "core/address/address_set.h"
#include "tests/support/test_locale.h"

#include <QRandomGenerator>
#include <QTest>
#include <bitset>

using namespace Qt::Literals::StringLiterals;
using namespace netcalc;
using netcalc::address::AddressRange;
using netcalc::address::AddressSet;

Q_DECLARE_METATYPE(std::vector<address::AddressRange>)
Q_DECLARE_METATYPE(std::vector<address::Range<address::V6>>)

namespace {

// A small address space for checking against a bitmap.
constexpr std::size_t space = 512;
using Bitmap = std::bitset<space>;

std::vector<address::AddressRange> random_ranges(QRandomGenerator& random, int count, int longest)
{
    std::vector<address::AddressRange> ranges;
    for (int i = 0; i < count; ++i) {
        const auto first = random.bounded(quint32(space));
        const auto last = std::min<quint32>(space - 1, first + random.bounded(quint32(longest)));
        ranges.push_back({first, last});
    }
    return ranges;
}

Bitmap bitmap_of(const std::vector<address::AddressRange>& ranges)
{
    Bitmap bits;
    for (const address::AddressRange& range : ranges)
        for (auto a = range.first; a <= range.last; ++a)
            bits.set(a);
    return bits;
}

// The set a bitmap stands for, its ranges found one address at a time.
std::vector<address::AddressRange> ranges_of(const Bitmap& bits)
{
    std::vector<address::AddressRange> ranges;
    for (std::size_t a = 0; a < space; ++a) {
        if (!bits.test(a))
            continue;
        if (!ranges.empty() && ranges.back().last + 1 == a)
            ranges.back().last = quint32(a);
        else
            ranges.push_back({quint32(a), quint32(a)});
    }
    return ranges;
}

QString text_of(const std::vector<netcalc::address::CidrBlock>& blocks)
{
    QStringList texts;
    for (const netcalc::address::CidrBlock& block : blocks)
        texts.append(netcalc::address::cidr_text(block));
    return texts.join(u' ');
}

} // namespace

class TestAddressSet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    // Union, intersection, difference and complement against a bitmap of
    // a 512-address space, on random ranges short and long.
    void operations_match_a_bitmap_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("longest");
        QTest::newRow("few single addresses") << 1u << 5 << 1;
        QTest::newRow("many single addresses") << 2u << 200 << 1;
        QTest::newRow("short ranges") << 3u << 40 << 8;
        QTest::newRow("long ranges") << 4u << 10 << 200;
        QTest::newRow("dense") << 5u << 300 << 20;
        QTest::newRow("empty") << 6u << 0 << 1;
    }

    void operations_match_a_bitmap()
    {
        QFETCH(quint32, seed);
        QFETCH(int, count);
        QFETCH(int, longest);
        QRandomGenerator random(seed);
        for (int round = 0; round < 50; ++round) {
            const auto a_ranges = random_ranges(random, count, longest);
            const auto b_ranges = random_ranges(random, count / 2 + 1, longest);
            const Bitmap a_bits = bitmap_of(a_ranges);
            const Bitmap b_bits = bitmap_of(b_ranges);
            const address::AddressSet a = address::AddressSet::from_ranges(a_ranges);
            const address::AddressSet b = address::AddressSet::from_ranges(b_ranges);
            QCOMPARE(a.ranges(), ranges_of(a_bits));
            QCOMPARE(a.address_count(), a_bits.count());
            QCOMPARE(a.united(b).ranges(), ranges_of(a_bits | b_bits));
            QCOMPARE(a.intersected(b).ranges(), ranges_of(a_bits & b_bits));
            QCOMPARE(a.minus(b).ranges(), ranges_of(a_bits & ~b_bits));
            const address::AddressSet small_space = address::AddressSet::from_ranges({{0, space - 1}});
            QCOMPARE(a.complement().intersected(small_space).ranges(), ranges_of(~a_bits));
            const auto probe = random.bounded(quint32(space));
            QCOMPARE(a.contains(probe), a_bits.test(probe));
            QCOMPARE(address::AddressSet::from_blocks(a.blocks()), a);
        }
    }

    // The ends of the space, where 32-bit arithmetic would wrap.
    void ends_of_the_space_data()
    {
        QTest::addColumn<std::vector<address::AddressRange>>("ranges");
        QTest::addColumn<quint64>("count");
        QTest::addColumn<QString>("blocks");
        QTest::addColumn<QString>("complement");
        QTest::newRow("whole space") << std::vector<address::AddressRange>{{0, 0xFFFFFFFFu}} << (quint64(1) << 32)
                                     << u"0.0.0.0/0"_s << u""_s;
        QTest::newRow("two halves join") << std::vector<address::AddressRange>{{0x80000000u, 0xFFFFFFFFu}, {0, 0x7FFFFFFFu}}
                                         << (quint64(1) << 32) << u"0.0.0.0/0"_s << u""_s;
        QTest::newRow("first and last address")
            << std::vector<address::AddressRange>{{0xFFFFFFFFu, 0xFFFFFFFFu}, {0, 0}} << quint64(2)
            << u"0.0.0.0/32 255.255.255.255/32"_s
            << u"0.0.0.1/32 0.0.0.2/31 0.0.0.4/30 0.0.0.8/29"_s;
        QTest::newRow("empty") << std::vector<address::AddressRange>{} << quint64(0) << u""_s << u"0.0.0.0/0"_s;
        QTest::newRow("nested and adjacent")
            << std::vector<address::AddressRange>{{10, 20}, {12, 15}, {21, 21}, {22, 31}} << quint64(22)
            << u"0.0.0.10/31 0.0.0.12/30 0.0.0.16/28"_s << u"0.0.0.0/29 0.0.0.8/31 0.0.0.32/27 0.0.0.64/26"_s;
    }

    void ends_of_the_space()
    {
        QFETCH(std::vector<address::AddressRange>, ranges);
        QFETCH(quint64, count);
        QFETCH(QString, blocks);
        QFETCH(QString, complement);
        const address::AddressSet set = address::AddressSet::from_ranges(ranges);
        QCOMPARE(set.address_count(), count);
        QCOMPARE(text_of(set.blocks()), blocks);
        // The complement's first four blocks are enough to show its start.
        auto complement_blocks = set.complement().blocks();
        complement_blocks.resize(std::min<std::size_t>(complement_blocks.size(), 4));
        QCOMPARE(text_of(complement_blocks), complement);
        QCOMPARE(set.complement().complement(), set);
        QCOMPARE(set.united(set.complement()).address_count(), quint64(1) << 32);
    }

    // The same operations for IPv6, on a 512-address space at the bottom of
    // the family and at its top, where 128-bit arithmetic would wrap.
    void ipv6_operations_match_a_bitmap_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<bool>("top");
        QTest::newRow("bottom, short ranges") << 11u << false;
        QTest::newRow("top, short ranges") << 12u << true;
        QTest::newRow("top, more") << 13u << true;
    }

    void ipv6_operations_match_a_bitmap()
    {
        using R6 = address::Range<address::V6>;
        using Set6 = address::AddressSet6;
        QFETCH(quint32, seed);
        QFETCH(bool, top);
        const address::Uint128 base = top ? ~address::Uint128(0) - (space - 1) : 0;
        const auto shifted = [&](const std::vector<address::AddressRange>& ranges) {
            std::vector<R6> out;
            for (const auto& r : ranges)
                out.push_back({base + r.first, base + r.last});
            return out;
        };
        QRandomGenerator random(seed);
        for (int round = 0; round < 50; ++round) {
            const auto a_ranges = random_ranges(random, 40, 1 + int(random.bounded(30u)));
            const auto b_ranges = random_ranges(random, 25, 1 + int(random.bounded(30u)));
            const Bitmap a_bits = bitmap_of(a_ranges);
            const Bitmap b_bits = bitmap_of(b_ranges);
            const Set6 a = Set6::from_ranges(shifted(a_ranges));
            const Set6 b = Set6::from_ranges(shifted(b_ranges));
            const Set6 small_space = Set6::from_ranges({{base, base + (space - 1)}});
            QCOMPARE(a.ranges(), shifted(ranges_of(a_bits)));
            QCOMPARE(a.united(b).ranges(), shifted(ranges_of(a_bits | b_bits)));
            QCOMPARE(a.intersected(b).ranges(), shifted(ranges_of(a_bits & b_bits)));
            QCOMPARE(a.minus(b).ranges(), shifted(ranges_of(a_bits & ~b_bits)));
            QCOMPARE(a.symmetric_difference(b).ranges(), shifted(ranges_of(a_bits ^ b_bits)));
            QCOMPARE(a.complement().intersected(small_space).ranges(), shifted(ranges_of(~a_bits)));
            QCOMPARE(address::count_text(std::span(a.ranges())), QString::number(a_bits.count()));
            QCOMPARE(Set6::from_blocks(a.blocks()), a);
            for (const auto& block : a.blocks()) // each block aligned and inside
                QVERIFY(block.network == (block.network & address::netmask_of<address::V6>(block.prefix_length)));
        }
    }

    // The whole IPv6 space and its ends: 2^128 only as text.
    void ipv6_ends_data()
    {
        using R6 = address::Range<address::V6>;
        const address::Uint128 top = ~address::Uint128(0);
        QTest::addColumn<std::vector<R6>>("ranges");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<int>("complement_blocks");
        QTest::newRow("whole space") << std::vector<R6>{{0, top}} << u"340282366920938463463374607431768211456"_s << 1 << 0;
        QTest::newRow("two halves join") << std::vector<R6>{{address::Uint128(1) << 127, top}, {0, (address::Uint128(1) << 127) - 1}}
                                         << u"340282366920938463463374607431768211456"_s << 1 << 0;
        QTest::newRow("all but the ends") << std::vector<R6>{{1, top - 1}} << u"340282366920938463463374607431768211454"_s
                                          << 254 << 2;
        QTest::newRow("empty") << std::vector<R6>{} << u"0"_s << 0 << 1;
    }

    void ipv6_ends()
    {
        using R6 = address::Range<address::V6>;
        QFETCH(std::vector<R6>, ranges);
        QFETCH(QString, count);
        QFETCH(int, blocks);
        QFETCH(int, complement_blocks);
        const address::AddressSet6 set = address::AddressSet6::from_ranges(ranges);
        QCOMPARE(address::count_text(std::span(set.ranges())), count);
        QCOMPARE(int(set.blocks().size()), blocks);
        QCOMPARE(int(set.complement().blocks().size()), complement_blocks);
        QCOMPARE(set.complement().complement(), set);
    }

    // The builder merges as it goes; what it builds is the plain union.
    void builder_matches_the_union_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("below the first merge") << 1000;
        QTest::newRow("through several merges") << 400000;
    }

    void builder_matches_the_union()
    {
        QFETCH(int, count);
        QRandomGenerator random(7);
        std::vector<address::AddressRange> all;
        netcalc::address::AddressSetBuilder builder;
        for (int i = 0; i < count; ++i) {
            const quint32 first = random.generate() & 0x00FFFFFFu;
            const address::AddressRange range{first, first + random.bounded(300u)};
            all.push_back(range);
            builder.add(range);
        }
        QCOMPARE(builder.build(), address::AddressSet::from_ranges(all));
    }
};

QTEST_GUILESS_MAIN(TestAddressSet)
#include "test_address_set.moc"
