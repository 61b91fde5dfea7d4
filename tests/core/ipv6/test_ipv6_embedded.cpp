// IPv4 addresses inside IPv6 addresses: the decoded kinds, and NAT64 with
// network-specific prefixes built both ways against RFC 6052 §2.4's table,
// compared by value (its /64 row is not written in canonical text).

#include "core/address/address_range.h"
#include "core/ipv6/address6.h"
#include "core/ipv6/embedded_ipv4.h"
#include "tests/support/test_locale.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using netcalc::ipv6::Uint128;

namespace {

Uint128 address(const QString& text)
{
    return (netcalc::ipv6::read_plain_address6(text)).value();
}

netcalc::ipv6::Block6 prefix(const QString& text)
{
    const auto read = (netcalc::ipv6::read_address6(text)).value();
    return netcalc::ipv6::block_of(read.address, read.length);
}

quint32 ipv4(const QString& text)
{
    return (netcalc::ipv6::read_ipv4(text)).value();
}

} // namespace

class TestIpv6Embedded : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void decoded_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("ipv4");
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("port");
        QTest::newRow("mapped") << u"::ffff:192.0.2.1"_s << u"mapped"_s << u"192.0.2.1"_s << QString() << 0;
        QTest::newRow("6to4") << u"2002:c000:221::1"_s << u"6to4"_s << u"192.0.2.33"_s << QString() << 0;
        QTest::newRow("NAT64") << u"64:ff9b::c633:6401"_s << u"nat64"_s << u"198.51.100.1"_s << QString() << 0;
        QTest::newRow("NAT64 local use") << u"64:ff9b:1:c000:2:2100::"_s << u"nat64"_s << u"192.0.2.33"_s << QString()
                                         << 0;
        QTest::newRow("ISATAP") << u"fe80::5efe:c000:201"_s << u"isatap"_s << u"192.0.2.1"_s << QString() << 0;
        QTest::newRow("ISATAP, universal") << u"2001:db8::200:5efe:192.0.2.1"_s << u"isatap"_s << u"192.0.2.1"_s
                                           << QString() << 0;
        // RFC 4380 §4's layout; the server, flags, port and client of the
        // example used throughout Teredo's descriptions.
        QTest::newRow("Teredo") << u"2001:0000:4136:e378:8000:63bf:3fff:fdd2"_s << u"teredo"_s << u"192.0.2.45"_s
                                << u"65.54.227.120"_s << 40000;
        QTest::newRow("none") << u"2001:db8::1"_s << QString() << QString() << QString() << 0;
        QTest::newRow("not ISATAP: 100:5efe") << u"fe80::100:5efe:c000:201"_s << QString() << QString() << QString()
                                              << 0;
        QTest::newRow("not ISATAP: multicast") << u"ff02::5efe:c000:201"_s << QString() << QString() << QString() << 0;
    }
    void decoded()
    {
        QFETCH(QString, given);
        QFETCH(QString, kind);
        QFETCH(QString, ipv4);
        QFETCH(QString, server);
        QFETCH(int, port);
        const auto embedded = netcalc::ipv6::embedded_ipv4(address(given));
        QCOMPARE(embedded.has_value(), !kind.isEmpty());
        if (!embedded)
            return;
        QCOMPARE(embedded->kind.toString(), kind);
        QCOMPARE(netcalc::address::dotted(embedded->ipv4), ipv4);
        if (!server.isEmpty()) {
            QCOMPARE(netcalc::address::dotted(embedded->server), server);
            QCOMPARE(int(embedded->port), port);
        }
    }

    // What the calculator and the subcommand show: the kind's name and the
    // address, Teredo's client, server and port spelt out.
    void shown_text_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("shown");
        QTest::newRow("mapped") << u"::ffff:192.0.2.1"_s << u"IPv4 映射：192.0.2.1"_s;
        QTest::newRow("Teredo") << u"2001:0000:4136:e378:8000:63bf:3fff:fdd2"_s
                                << u"Teredo：客户端 192.0.2.45，服务器 65.54.227.120，端口 40000"_s;
    }
    void shown_text()
    {
        QFETCH(QString, given);
        QFETCH(QString, shown);
        const auto embedded = netcalc::ipv6::embedded_ipv4(address(given));
        QVERIFY(embedded);
        QCOMPARE(netcalc::ipv6::embedded_ipv4_text(*embedded), shown);
    }

    void nat64_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("ipv4");
        QTest::addColumn<QString>("ipv6");
        QTest::newRow("/32") << u"2001:db8::/32"_s << u"192.0.2.33"_s << u"2001:db8:c000:221::"_s;
        QTest::newRow("/40") << u"2001:db8:100::/40"_s << u"192.0.2.33"_s << u"2001:db8:1c0:2:21::"_s;
        QTest::newRow("/48") << u"2001:db8:122::/48"_s << u"192.0.2.33"_s << u"2001:db8:122:c000:2:2100::"_s;
        QTest::newRow("/56") << u"2001:db8:122:300::/56"_s << u"192.0.2.33"_s << u"2001:db8:122:3c0:0:221::"_s;
        QTest::newRow("/64") << u"2001:db8:122:344::/64"_s << u"192.0.2.33"_s << u"2001:db8:122:344:c0:2:2100:0"_s;
        QTest::newRow("/96") << u"2001:db8:122:344::/96"_s << u"192.0.2.33"_s << u"2001:db8:122:344::192.0.2.33"_s;
        QTest::newRow("well-known") << u"64:ff9b::/96"_s << u"192.0.2.33"_s << u"64:ff9b::192.0.2.33"_s;
    }
    void nat64()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, ipv4);
        QFETCH(QString, ipv6);
        const netcalc::ipv6::Block6 block = ::prefix(prefix);
        QVERIFY(netcalc::ipv6::is_nat64_length(block.prefix_length));
        QVERIFY(netcalc::ipv6::nat64_address(block, ::ipv4(ipv4)) == address(ipv6));
        const std::optional<quint32> back = netcalc::ipv6::nat64_ipv4(block, address(ipv6));
        QVERIFY(back.has_value());
        QCOMPARE(netcalc::address::dotted(*back), ipv4);
    }

    void nat64_refusals()
    {
        // Outside the prefix, or bits 64 to 71 set.
        QVERIFY(!netcalc::ipv6::nat64_ipv4(prefix(u"2001:db8:122::/48"_s), address(u"2001:db9::1"_s)));
        QVERIFY(!netcalc::ipv6::nat64_ipv4(prefix(u"2001:db8:122::/48"_s), address(u"2001:db8:122:c000:ff02:2100::"_s)));
        QVERIFY(!netcalc::ipv6::is_nat64_length(60));
        QVERIFY(!netcalc::ipv6::is_nat64_length(128));
        // Every bit of the IPv4 address lands outside bits 64 to 71.
        for (const int length : {32, 40, 48, 56, 64, 96}) {
            const Uint128 built = netcalc::ipv6::nat64_address({0, length}, 0xFFFFFFFFu);
            QVERIFY2((quint32(built >> 56) & 0xFF) == 0, qPrintable(QString::number(length)));
        }
    }

    void ipv4_reader_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("read");
        QTest::newRow("plain") << u"192.0.2.1"_s << true;
        QTest::newRow("full width") << u"１９２。０。２。１"_s << true;
        QTest::newRow("leading zero") << u"192.0.2.01"_s << false;
        QTest::newRow("three parts") << u"192.0.2"_s << false;
        QTest::newRow("past 255") << u"192.0.2.256"_s << false;
        QTest::newRow("trailing dot") << u"192.0.2.1."_s << false;
    }
    void ipv4_reader()
    {
        QFETCH(QString, given);
        QFETCH(bool, read);
        const netcalc::notation::Parsed<quint32> value = netcalc::ipv6::read_ipv4(given);
        QCOMPARE(value.ok(), read);
        if (read)
            QCOMPARE(netcalc::address::dotted(value.value()), u"192.0.2.1"_s);
    }
};

QTEST_GUILESS_MAIN(TestIpv6Embedded)
#include "test_ipv6_embedded.moc"
