#include "core/acl/acl_minimiser.h"
#include "core/acl/acl_minimiser6.h"
#include "core/acl/prefix_first_match.h"
#include "core/acl/separated_pairs.h"
#include "core/address/address_set.h"
#include "core/ipv6/address6.h"
#include "tests/core/acl/acl_test_sets.h"
#include "tests/core/acl/shortest_lists.h"
#include "tests/support/test_locale.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace netcalc;
using namespace netcalc::acl;
using namespace netcalc::acl::test;
using address::Uint128;
using address::V4;
using address::V6;

namespace {

using Ranges6 = std::vector<address::Range<V6>>;

Uint128 address6(const QString& text) { return *ipv6::read_plain_address6(text); }

// "A-B A-B …" as IPv6 ranges.
Ranges6 ranges6_of(const QString& text)
{
    Ranges6 ranges;
    for (const QString& item : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList ends = item.split(u'-');
        ranges.push_back({address6(ends.first()), address6(ends.last())});
    }
    return address::AddressSet6::from_ranges(ranges).ranges();
}

QString lines_text(const PrefixLines6& lines)
{
    QStringList texts;
    for (const PrefixLine<V6>& line : lines)
        texts << (line.action == Action::permit ? u"permit "_s : u"deny "_s) + ipv6::block_text(line.block);
    return texts.join(u", "_s);
}

// The subset of the window at `base` as ranges of the family.
template <class F>
std::vector<address::Range<F>> ranges_of_subset(typename F::Bits base, std::uint32_t subset)
{
    std::vector<address::Range<F>> ranges;
    for (int i = 0; i < window_size; ++i)
        if (subset >> i & 1)
            ranges.push_back({typename F::Bits(base + i), typename F::Bits(base + i)});
    return address::Set<F>::from_ranges(ranges).ranges();
}

const Uint128 window6 = Uint128(0x20010DB8u) << 96 | 0x50;

} // namespace

class TestAclMinimiser6 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    // The blocks are Python's ipaddress.summarize_address_range (and, for the
    // space without its last address, address_exclude) of each range.
    void known_answers_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("contiguous");
        QTest::addColumn<QString>("contiguous_lines");
        QTest::addColumn<QString>("with_deny");
        QTest::newRow("a /112 without its ends") << u"2001:db8::1-2001:db8::fffe"_s << 30 << QString()
            << u"deny 2001:db8::/128, deny 2001:db8::ffff/128, permit 2001:db8::/112"_s;
        QTest::newRow("a /64 and a /63") << u"2001:db8:0:1::-2001:db8:0:3:ffff:ffff:ffff:ffff"_s << 2
            << u"permit 2001:db8:0:1::/64, permit 2001:db8:0:2::/63"_s
            << u"permit 2001:db8:0:1::/64, permit 2001:db8:0:2::/63"_s;
        QTest::newRow("the space without its last address") << u"::-ffff:ffff:ffff:ffff:ffff:ffff:ffff:fffe"_s << 128
            << QString() << u"deny ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff/128, permit ::/0"_s;
        QTest::newRow("the whole space") << u"::-ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"_s << 1 << u"permit ::/0"_s
            << u"permit ::/0"_s;
        QTest::newRow("link-local hosts 5 to 23") << u"fe80::5-fe80::17"_s << 4
            << u"permit fe80::5/128, permit fe80::6/127, permit fe80::8/125, permit fe80::10/125"_s
            << u"permit fe80::5/128, permit fe80::6/127, permit fe80::8/125, permit fe80::10/125"_s;
    }

    void known_answers()
    {
        QFETCH(QString, set);
        QFETCH(int, contiguous);
        QFETCH(QString, contiguous_lines);
        QFETCH(QString, with_deny);
        const Ranges6 ranges = ranges6_of(set);
        const AclAnswer6 blocks = minimise(ranges, Mode::contiguous);
        QCOMPARE(int(blocks.lines.size()), contiguous);
        QVERIFY(blocks.proven_minimal && blocks.checked);
        if (!contiguous_lines.isEmpty())
            QCOMPARE(lines_text(blocks.lines), contiguous_lines);
        const AclAnswer6 denied = minimise(ranges, Mode::contiguous_deny);
        QCOMPARE(lines_text(denied.lines), with_deny);
        QVERIFY(denied.proven_minimal && denied.checked);
        // The wildcard modes answer with prefix lines, said so, and never more.
        const AclAnswer6 wildcard = minimise(ranges, Mode::deny_first);
        QCOMPARE(lines_text(wildcard.lines), with_deny);
        QVERIFY(wildcard.prefix_answer_for_wildcards);
        QVERIFY(wildcard.lower_bound >= 1 && wildcard.lower_bound <= int(wildcard.lines.size()));
    }

    // The single line: the smallest prefix around the set, and what it holds
    // beyond it, which is Python's ipaddress address_exclude of the set's
    // blocks from that prefix.
    void single_line_and_its_extras()
    {
        const AclAnswer6 answer = minimise(ranges6_of(u"fe80::5-fe80::17"_s), Mode::single);
        QCOMPARE(lines_text(answer.lines), u"permit fe80::/123"_s);
        QCOMPARE(answer.extra_count, u"13"_s);
        QStringList extras;
        for (const auto& block : answer.extra_blocks)
            extras << ipv6::block_text(block);
        QCOMPARE(extras, (QStringList{u"fe80::/126"_s, u"fe80::4/128"_s, u"fe80::18/125"_s}));
        QVERIFY(!answer.extras_cut);
        // Two hosts of a /126; then both ends of the space, whose 2^128 - 7
        // extras need every one of the 128 bits to count.
        const AclAnswer6 space = minimise(ranges6_of(u"::1-::1 ::3-::3"_s), Mode::single);
        QCOMPARE(lines_text(space.lines), u"permit ::/126"_s);
        QCOMPARE(space.extra_count, u"2"_s);
        const AclAnswer6 wide = minimise(ranges6_of(u"::-::5 ffff::-ffff::"_s), Mode::single);
        QCOMPARE(lines_text(wide.lines), u"permit ::/0"_s);
        QCOMPARE(wide.extra_count, u"340282366920938463463374607431768211449"_s);
    }

    // Every subset of 16 addresses of a /124: the deny-first prefix lines
    // are as few as the exhaustive search's, read back address by address;
    // the bound of the wildcard modes is never above the exhaustive minimum
    // with any wildcard, in both families.
    void every_subset_of_a_window()
    {
        const std::vector<int>& prefix_minimum = shortest_prefix_lists();
        const std::vector<int>& wildcard_minimum = shortest_wildcard_lists();
        const std::uint32_t window4 = 0x0A000040u;
        for (std::uint32_t subset = 0; subset < subset_count; ++subset) {
            const Ranges6 ranges = ranges_of_subset<V6>(window6, subset);
            const AclAnswer6 answer = minimise(ranges, Mode::contiguous_deny);
            QCOMPARE(int(answer.lines.size()), prefix_minimum[subset]);
            QVERIFY(answer.checked);
            for (int i = -1; i <= window_size; ++i)
                QCOMPARE(list_permits<V6>(answer.lines, Uint128(window6 + Uint128(std::int64_t(i)))),
                    i >= 0 && i < window_size && bool(subset >> i & 1));
            const int bound6 = separated_pairs_bound<V6>(ranges);
            const int bound4 = separated_pairs_bound<V4>(ranges_of_subset<V4>(window4, subset));
            QVERIFY2(bound6 <= wildcard_minimum[subset] && bound4 <= wildcard_minimum[subset],
                qPrintable(u"subset %1: bounds %2 and %3, shortest %4"_s.arg(subset, 4, 16, QChar(u'0'))
                               .arg(bound6)
                               .arg(bound4)
                               .arg(wildcard_minimum[subset])));
        }
    }

    // The first-match reading of prefix lines in any order, repeated and
    // nested, against the lines tried one by one on every address of the
    // window and just outside it.
    void first_match_reading_of_random_lists()
    {
        QRandomGenerator random(61);
        for (int round = 0; round < 3000; ++round) {
            std::vector<PrefixLine<V6>> lines;
            const int count = 1 + int(random.bounded(7));
            for (int i = 0; i < count; ++i) {
                const int host_bits = int(random.bounded(6)); // up to the window's /124 and its /123
                const Uint128 network = (window6 - 16 + random.bounded(48)) & address::netmask_of<V6>(128 - host_bits);
                lines.push_back({random.bounded(2) ? Action::permit : Action::deny, {network, 128 - host_bits}});
            }
            const auto permitted = address::AddressSet6::from_ranges(permitted_by_prefix_lines<V6>(lines));
            for (int i = -40; i < 72; ++i) {
                const Uint128 address = window6 + Uint128(std::int64_t(i));
                QCOMPARE(permitted.contains(address), list_permits<V6>(lines, address));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestAclMinimiser6)
#include "test_acl_minimiser6.moc"
