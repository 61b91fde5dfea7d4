// Splitting a prefix into longer ones by number, never by enumeration:
// the exact counts, subnet K at both ends, pages that stop at the end, and
// the unique local /48.

#include "core/ipv6/address6.h"
#include "core/ipv6/subnet_split.h"
#include "core/ipv6/unique_local.h"
#include "tests/support/test_locale.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using netcalc::ipv6::Block6;
using netcalc::ipv6::SubnetSplit;
using netcalc::ipv6::Uint128;

namespace {

SubnetSplit split(const QString& prefix, int new_length)
{
    const auto read = (netcalc::ipv6::read_address6(prefix)).value();
    return (netcalc::ipv6::split_block({read.address, read.length}, new_length)).value();
}

} // namespace

Q_DECLARE_METATYPE(Uint128)

class TestIpv6Subnets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void subnet_k_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("new_length");
        QTest::addColumn<Uint128>("index");
        QTest::addColumn<QString>("subnet"); // empty: no such subnet
        QTest::newRow("/32 into /64s, first") << u"2001:db8::/32"_s << 64 << Uint128(0) << u"2001:db8::/64"_s;
        QTest::newRow("/32 into /64s, 4000th") << u"2001:db8::/32"_s << 64 << Uint128(3999) << u"2001:db8:0:f9f::/64"_s;
        QTest::newRow("/32 into /64s, last") << u"2001:db8::/32"_s << 64 << Uint128(0xFFFFFFFFu)
                                             << u"2001:db8:ffff:ffff::/64"_s;
        QTest::newRow("/32 into /64s, 2^32") << u"2001:db8::/32"_s << 64 << (Uint128(1) << 32) << QString();
        QTest::newRow("::/0 into /128s, last") << u"::/0"_s << 128 << ~Uint128(0)
                                               << u"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff/128"_s;
        QTest::newRow("::/0 into /128s, beyond 2^64") << u"::/0"_s << 128 << (Uint128(1) << 64) << u"0:0:0:1::/128"_s;
        QTest::newRow("not a nibble") << u"2001:db8::/47"_s << 50 << Uint128(5) << u"2001:db8:1:4000::/50"_s;
        QTest::newRow("not a nibble, past") << u"2001:db8::/47"_s << 50 << Uint128(8) << QString();
        QTest::newRow("host bits of the prefix") << u"2001:db8::1/126"_s << 127 << Uint128(1) << u"2001:db8::2/127"_s;
    }
    void subnet_k()
    {
        QFETCH(QString, prefix);
        QFETCH(int, new_length);
        QFETCH(Uint128, index);
        QFETCH(QString, subnet);
        const SubnetSplit given = split(prefix, new_length);
        QCOMPARE(netcalc::ipv6::has_subnet(given, index), !subnet.isEmpty());
        if (!subnet.isEmpty())
            QCOMPARE(netcalc::ipv6::block_text(netcalc::ipv6::subnet_at(given, index)), subnet);
    }

    void totals_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("new_length");
        QTest::addColumn<QString>("total");
        QTest::newRow("/32 into /64s") << u"2001:db8::/32"_s << 64 << u"4294967296"_s;
        QTest::newRow("::/0 into /128s") << u"::/0"_s << 128 << u"340282366920938463463374607431768211456"_s;
        QTest::newRow("::/0 into /64s") << u"::/0"_s << 64 << u"18446744073709551616"_s;
        QTest::newRow("/127 into /128s") << u"::/127"_s << 128 << u"2"_s;
    }
    void totals()
    {
        QFETCH(QString, prefix);
        QFETCH(int, new_length);
        QFETCH(QString, total);
        QCOMPARE(netcalc::ipv6::subnet_total_text(split(prefix, new_length)), total);
    }

    void refused_lengths()
    {
        for (const int length : {32, 31, 0, 129}) {
            const auto read = netcalc::ipv6::split_block({0, 32}, length);
            QVERIFY2(!read, qPrintable(QString::number(length)));
        }
    }

    void pages()
    {
        const SubnetSplit given = split(u"2001:db8::/32"_s, 64);
        const auto page = netcalc::ipv6::subnet_page(given, 20, 20);
        QCOMPARE(page.size(), std::size_t(20));
        QVERIFY(page.front().index == 20);
        QCOMPARE(netcalc::ipv6::block_text(page.front().block), u"2001:db8:0:14::/64"_s);
        QCOMPARE(netcalc::ipv6::block_text(page.back().block), u"2001:db8:0:27::/64"_s);
        // The last page stops at the last subnet.
        const auto last = netcalc::ipv6::subnet_page(given, 0xFFFFFFFFu - 4, 20);
        QCOMPARE(last.size(), std::size_t(5));
        QCOMPARE(netcalc::ipv6::block_text(last.back().block), u"2001:db8:ffff:ffff::/64"_s);
        // Even at the top of the whole space.
        const auto top = netcalc::ipv6::subnet_page(split(u"::/0"_s, 128), ~Uint128(0) - 1, 20);
        QCOMPARE(top.size(), std::size_t(2));
    }

    void unique_local()
    {
        const Block6 prefix = netcalc::ipv6::unique_local_prefix(0x3a2b1c4d5eull);
        QCOMPARE(netcalc::ipv6::block_text(prefix), u"fd3a:2b1c:4d5e::/48"_s);
        QCOMPARE(netcalc::ipv6::global_id_text(0x3a2b1c4d5eull), u"3a2b1c4d5e"_s);
        QCOMPARE(netcalc::ipv6::global_id_text(0x1), u"0000000001"_s);
        // A drawn ID has 40 bits and varies.
        QRandomGenerator seeded(27);
        const quint64 first = netcalc::ipv6::random_global_id(&seeded);
        const quint64 second = netcalc::ipv6::random_global_id(&seeded);
        QVERIFY(first < (quint64(1) << 40) && second < (quint64(1) << 40));
        QVERIFY(first != second);
        QVERIFY(netcalc::ipv6::random_global_id() < (quint64(1) << 40));
    }
};

QTEST_GUILESS_MAIN(TestIpv6Subnets)
#include "test_ipv6_subnets.moc"
