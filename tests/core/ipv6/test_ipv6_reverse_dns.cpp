// PTR names and the ip6.arpa zones that delegate a prefix. The zones are
// checked two ways: against names written out by hand, and against an
// independent expansion: every zone, read back nibble by nibble, must lie
// inside the prefix, and together they must hold exactly its addresses.

#include "core/ipv6/address6.h"
#include "core/ipv6/reverse_dns.h"
#include "tests/support/test_locale.h"

#include <QTest>
#include <set>

using namespace Qt::Literals::StringLiterals;
using netcalc::ipv6::Block6;
using netcalc::ipv6::Uint128;

namespace {

Block6 block(const QString& text)
{
    const auto read = (netcalc::ipv6::read_address6(text)).value();
    return netcalc::ipv6::block_of(read.address, read.length);
}

// A zone name read back: its labels before "ip6.arpa" are nibbles, the
// most significant last.
std::optional<Block6> zone_block(const QString& zone)
{
    if (!zone.endsWith(u"ip6.arpa"_s))
        return std::nullopt;
    const QStringList labels = zone.chopped(8).split(u'.', Qt::SkipEmptyParts);
    Uint128 network = 0;
    int nibbles = 0;
    for (auto label = labels.crbegin(); label != labels.crend(); ++label) {
        bool ok = false;
        const int nibble = label->toInt(&ok, 16);
        if (!ok || label->size() != 1)
            return std::nullopt;
        network |= Uint128(nibble) << (124 - 4 * nibbles++);
    }
    return Block6{network, nibbles * 4};
}

} // namespace

class TestIpv6ReverseDns : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void ptr_name()
    {
        // RFC 3596 §2.5's example, with the final dot left off.
        const auto read = (
            netcalc::ipv6::read_address6(u"4321:0:1:2:3:4:567:89ab%eth0"_s)).value();
        QCOMPARE(netcalc::ipv6::ptr_name(read.address),
            u"b.a.9.8.7.6.5.0.4.0.0.0.3.0.0.0.2.0.0.0.1.0.0.0.0.0.0.0.1.2.3.4.ip6.arpa"_s);
    }

    void zones_by_hand_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("zones");
        QTest::newRow("/0") << u"::/0"_s << QStringList{u"ip6.arpa"_s};
        QTest::newRow("/3") << u"2000::/3"_s << QStringList{u"2.ip6.arpa"_s, u"3.ip6.arpa"_s};
        QTest::newRow("/47") << u"2001:db8::/47"_s
                             << QStringList{u"0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa"_s, u"1.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa"_s};
        QTest::newRow("/48") << u"2001:db8:1::/48"_s << QStringList{u"1.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa"_s};
        QTest::newRow("/50") << u"2001:db8:1:c000::/50"_s
                             << QStringList{u"c.1.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa"_s, u"d.1.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa"_s,
                                    u"e.1.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa"_s, u"f.1.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa"_s};
        QTest::newRow("/63") << u"2001:db8:0:fffe::/63"_s
                             << QStringList{u"e.f.f.f.0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa"_s,
                                    u"f.f.f.f.0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa"_s};
        QTest::newRow("/128") << u"2001:db8::1/128"_s
                              << QStringList{u"1.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa"_s};
    }
    void zones_by_hand()
    {
        QFETCH(QString, prefix);
        QFETCH(QStringList, zones);
        QCOMPARE(netcalc::ipv6::reverse_zones(block(prefix)), zones);
    }

    void zones_cover_the_prefix_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("zones");
        QTest::newRow("/0") << u"::/0"_s << 1;
        QTest::newRow("/3") << u"2000::/3"_s << 2;
        QTest::newRow("/47") << u"2001:db8:fe::/47"_s << 2;
        QTest::newRow("/48") << u"2001:db8:ab::/48"_s << 1;
        QTest::newRow("/50") << u"2001:db8:ab:4000::/50"_s << 4;
        QTest::newRow("/63") << u"2001:db8:ab:cd02::/63"_s << 2;
        QTest::newRow("/125") << u"2001:db8::a8/125"_s << 8;
        QTest::newRow("/127") << u"fe80::abcd:fffe/127"_s << 2;
        QTest::newRow("/128") << u"2001:db8::abcd/128"_s << 1;
        QTest::newRow("/1") << u"8000::/1"_s << 8;
    }
    void zones_cover_the_prefix()
    {
        QFETCH(QString, prefix);
        QFETCH(int, zones);
        const Block6 given = block(prefix);
        const QStringList names = netcalc::ipv6::reverse_zones(given);
        QCOMPARE(names.size(), zones);
        QCOMPARE(netcalc::ipv6::on_nibble_boundary(given.prefix_length), zones == 1);
        std::set<Uint128> networks;
        const int zone_length = (given.prefix_length + 3) / 4 * 4;
        for (const QString& name : names) {
            const std::optional<Block6> zone = zone_block(name);
            QVERIFY2(zone.has_value(), qPrintable(name));
            QCOMPARE(zone->prefix_length, zone_length);
            QVERIFY2(netcalc::ipv6::contains(given, zone->network), qPrintable(name));
            networks.insert(zone->network);
        }
        // Distinct zones of equal size inside the prefix, as many as make it
        // up: 2^(zone length - prefix length).
        QCOMPARE(int(networks.size()), 1 << (zone_length - given.prefix_length));
    }
};

QTEST_GUILESS_MAIN(TestIpv6ReverseDns)
#include "test_ipv6_reverse_dns.moc"
