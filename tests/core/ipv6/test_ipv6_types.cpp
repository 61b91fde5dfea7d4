// An address's type from the IANA registries: one address inside every
// block and one just outside it, each with the block it must be given
// (the most specific one holding it), the block's RFC and the registry's
// "Globally Reachable" column; and the scope and flags of multicast
// addresses (RFC 4291 §2.7, §2.7.1).

#include "core/ipv6/address6.h"
#include "core/ipv6/address_types.h"
#include "tests/support/test_locale.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

netcalc::ipv6::Uint128 address(const QString& text)
{
    return (netcalc::ipv6::read_plain_address6(text)).value();
}

// "yes", "no" or "n/a".
QString reachable_text(std::optional<bool> reachable)
{
    return !reachable ? u"n/a"_s : *reachable ? u"yes"_s : u"no"_s;
}

} // namespace

class TestIpv6Types : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void blocks_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("rfc");
        QTest::addColumn<QString>("reachable");
        const auto row = [](const char* name, const QString& given, const QString& block, const QString& rfc,
                             const QString& reachable) { QTest::newRow(name) << given << block << rfc << reachable; };
        row("unspecified", u"::"_s, u"::/128"_s, u"RFC 4291"_s, u"no"_s);
        row("loopback", u"::1"_s, u"::1/128"_s, u"RFC 4291"_s, u"no"_s);
        row("past loopback", u"::2"_s, u"::/8"_s, u"RFC 4291"_s, u"n/a"_s);
        row("mapped", u"::ffff:192.0.2.1"_s, u"::ffff:0:0/96"_s, u"RFC 4291"_s, u"no"_s);
        row("past mapped", u"::1:0:0:0"_s, u"::/8"_s, u"RFC 4291"_s, u"n/a"_s);
        row("before mapped", u"::fffe:ffff:ffff"_s, u"::/8"_s, u"RFC 4291"_s, u"n/a"_s);
        row("NAT64", u"64:ff9b::192.0.2.33"_s, u"64:ff9b::/96"_s, u"RFC 6052"_s, u"yes"_s);
        row("past NAT64", u"64:ff9b::1:0:0"_s, u"::/8"_s, u"RFC 4291"_s, u"n/a"_s);
        row("local NAT64", u"64:ff9b:1:ffff::1"_s, u"64:ff9b:1::/48"_s, u"RFC 8215"_s, u"no"_s);
        row("past local NAT64", u"64:ff9b:2::"_s, u"::/8"_s, u"RFC 4291"_s, u"n/a"_s);
        row("discard", u"100::ffff"_s, u"100::/64"_s, u"RFC 6666"_s, u"no"_s);
        row("dummy", u"100:0:0:1::1"_s, u"100:0:0:1::/64"_s, u"RFC 9780"_s, u"no"_s);
        row("past dummy", u"100:0:0:2::"_s, u"100::/8"_s, u"RFC 4291"_s, u"n/a"_s);
        row("IETF assignments", u"2001:1ff:ffff:ffff:ffff:ffff:ffff:ffff"_s, u"2001::/23"_s, u"RFC 2928"_s, u"no"_s);
        row("past IETF assignments", u"2001:200::"_s, u"2000::/3"_s, u"RFC 4291"_s, u"yes"_s);
        row("Teredo", u"2001:0:4136:e378:8000:63bf:3fff:fdd2"_s, u"2001::/32"_s, u"RFC 4380、RFC 8190"_s, u"n/a"_s);
        row("PCP anycast", u"2001:1::1"_s, u"2001:1::1/128"_s, u"RFC 7723"_s, u"yes"_s);
        row("TURN anycast", u"2001:1::2"_s, u"2001:1::2/128"_s, u"RFC 8155"_s, u"yes"_s);
        row("DNS-SD anycast", u"2001:1::3"_s, u"2001:1::3/128"_s, u"RFC 9665"_s, u"yes"_s);
        row("past the anycasts", u"2001:1::4"_s, u"2001::/23"_s, u"RFC 2928"_s, u"no"_s);
        row("benchmarking", u"2001:2::1"_s, u"2001:2::/48"_s, u"RFC 5180"_s, u"no"_s);
        row("past benchmarking", u"2001:2:1::"_s, u"2001::/23"_s, u"RFC 2928"_s, u"no"_s);
        row("AMT", u"2001:3:ffff::1"_s, u"2001:3::/32"_s, u"RFC 7450"_s, u"yes"_s);
        row("AS112-v6", u"2001:4:112::1"_s, u"2001:4:112::/48"_s, u"RFC 7535"_s, u"yes"_s);
        row("past AS112-v6", u"2001:4:113::"_s, u"2001::/23"_s, u"RFC 2928"_s, u"no"_s);
        row("old ORCHID", u"2001:1f::1"_s, u"2001:10::/28"_s, u"RFC 4843"_s, u"n/a"_s);
        row("ORCHIDv2", u"2001:20::1"_s, u"2001:20::/28"_s, u"RFC 7343"_s, u"yes"_s);
        row("DET", u"2001:3f:ffff::"_s, u"2001:30::/28"_s, u"RFC 9374"_s, u"yes"_s);
        row("past DET", u"2001:40::"_s, u"2001::/23"_s, u"RFC 2928"_s, u"no"_s);
        row("documentation", u"2001:db8::1"_s, u"2001:db8::/32"_s, u"RFC 3849"_s, u"no"_s);
        row("past documentation", u"2001:db9::"_s, u"2000::/3"_s, u"RFC 4291"_s, u"yes"_s);
        row("before documentation", u"2001:db7:ffff:ffff:ffff:ffff:ffff:ffff"_s, u"2000::/3"_s, u"RFC 4291"_s,
            u"yes"_s);
        row("6to4", u"2002:c000:201::1"_s, u"2002::/16"_s, u"RFC 3056"_s, u"n/a"_s);
        row("past 6to4", u"2003::"_s, u"2000::/3"_s, u"RFC 4291"_s, u"yes"_s);
        row("AS112 delegation", u"2620:4f:8000::1"_s, u"2620:4f:8000::/48"_s, u"RFC 7534"_s, u"yes"_s);
        row("past AS112 delegation", u"2620:4f:8001::"_s, u"2000::/3"_s, u"RFC 4291"_s, u"yes"_s);
        row("documentation 3fff", u"3fff:fff::1"_s, u"3fff::/20"_s, u"RFC 9637"_s, u"no"_s);
        row("past 3fff::/20", u"3fff:1000::"_s, u"2000::/3"_s, u"RFC 4291"_s, u"yes"_s);
        row("SRv6", u"5f00:1::1"_s, u"5f00::/16"_s, u"RFC 9602"_s, u"no"_s);
        row("past SRv6", u"5f01::"_s, u"4000::/3"_s, u"RFC 4291"_s, u"n/a"_s);
        row("unique local", u"fd12:3456:789a::1"_s, u"fc00::/7"_s, u"RFC 4193、RFC 8190"_s, u"no"_s);
        row("before unique local", u"fbff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"_s, u"f800::/6"_s, u"RFC 4291"_s,
            u"n/a"_s);
        row("past unique local", u"fe00::"_s, u"fe00::/9"_s, u"RFC 4291"_s, u"n/a"_s);
        row("link-local", u"febf::1"_s, u"fe80::/10"_s, u"RFC 4291"_s, u"no"_s);
        row("site-local", u"fec0::1"_s, u"fec0::/10"_s, u"RFC 3879"_s, u"no"_s);
        row("multicast", u"ff02::1"_s, u"ff00::/8"_s, u"RFC 4291"_s, u"n/a"_s);
        row("global unicast", u"2400:cb00::1"_s, u"2000::/3"_s, u"RFC 4291"_s, u"yes"_s);
        row("reserved 4000::/3", u"4000::"_s, u"4000::/3"_s, u"RFC 4291"_s, u"n/a"_s);
        row("reserved NSAP", u"200::1"_s, u"200::/7"_s, u"RFC 4048"_s, u"n/a"_s);
        row("last address", u"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"_s, u"ff00::/8"_s, u"RFC 4291"_s, u"n/a"_s);
    }
    void blocks()
    {
        QFETCH(QString, given);
        QFETCH(QString, block);
        QFETCH(QString, rfc);
        QFETCH(QString, reachable);
        const netcalc::ipv6::AddressType& type = netcalc::ipv6::address_type(address(given));
        QCOMPARE(type.block_text.toString(), block);
        QCOMPARE(netcalc::ipv6::block_text(type.block), block);
        QCOMPARE(type.rfc.toString(), rfc);
        QCOMPARE(reachable_text(type.globally_reachable), reachable);
    }

    void names_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("name");
        QTest::newRow("documentation") << u"2001:db8::1"_s << u"文档"_s;
        QTest::newRow("Teredo") << u"2001::1"_s << u"Teredo"_s;
        QTest::newRow("global unicast") << u"2400:cb00::1"_s << u"全球单播"_s;
        // RFC 4291 §2.7.1's well-known groups.
        QTest::newRow("all nodes, interface-local") << u"FF01:0:0:0:0:0:0:1"_s << u"组播（范围：接口本地，永久分配）"_s;
        QTest::newRow("all nodes, link-local") << u"FF02:0:0:0:0:0:0:1"_s << u"组播（范围：链路本地，永久分配）"_s;
        QTest::newRow("all routers, site-local") << u"FF05:0:0:0:0:0:0:2"_s << u"组播（范围：站点本地，永久分配）"_s;
        QTest::newRow("solicited node") << u"FF02:0:0:0:0:1:FF0E:8C6C"_s << u"组播（范围：链路本地，永久分配）"_s;
        QTest::newRow("transient, organisation") << u"ff18::1234"_s << u"组播（范围：组织本地，临时分配）"_s;
        // RFC 3306 §4: a prefix-based group of 2001:db8:beef:feed::/64.
        QTest::newRow("prefix-based, global") << u"ff3e:40:2001:db8:beef:feed::1234"_s
                                              << u"组播（范围：全球，临时分配，基于单播前缀）"_s;
        // RFC 3956 §3: embedded rendezvous point.
        QTest::newRow("embedded RP") << u"ff7e:140:2001:db8:beef:feed::1234"_s
                                     << u"组播（范围：全球，临时分配，基于单播前缀，内嵌汇聚点地址）"_s;
        QTest::newRow("reserved scope") << u"ff0f::1"_s << u"组播（范围：保留，永久分配）"_s;
    }
    void names()
    {
        QFETCH(QString, given);
        QFETCH(QString, name);
        QCOMPARE(netcalc::ipv6::type_name(address(given)), name);
    }

    void multicast_scope()
    {
        const auto facts = netcalc::ipv6::multicast_facts(address(u"ff3e:40:2001:db8:beef:feed::1234"_s));
        QVERIFY(facts.has_value());
        QCOMPARE(facts->scope, 0xE);
        QVERIFY(facts->transient && facts->prefix_based && !facts->embedded_rp);
        QVERIFY(!netcalc::ipv6::multicast_facts(address(u"fe80::1"_s)).has_value());
    }
};

QTEST_GUILESS_MAIN(TestIpv6Types)
#include "test_ipv6_types.moc"
