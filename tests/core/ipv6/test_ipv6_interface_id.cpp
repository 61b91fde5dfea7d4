// Interface identifiers from MAC addresses (modified EUI-64, RFC 4291
// Appendix A), the addresses built from them, and the solicited-node group
// with its Ethernet address (RFC 4291 §2.7.1, RFC 2464 §7).

#include "core/ipv6/address6.h"
#include "core/ipv6/interface_id.h"
#include "tests/support/test_locale.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using netcalc::ipv6::Uint128;

namespace {

Uint128 address(const QString& text)
{
    return (netcalc::ipv6::read_plain_address6(text)).value();
}

} // namespace

class TestIpv6InterfaceId : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void mac_notations_data()
    {
        QTest::addColumn<QString>("given");
        QTest::newRow("colons") << u"00:1A:2B:3C:4D:5E"_s;
        QTest::newRow("hyphens") << u"00-1A-2B-3C-4D-5E"_s;
        QTest::newRow("Cisco") << u"001a.2b3c.4d5e"_s;
        QTest::newRow("Huawei, H3C") << u"001a-2b3c-4d5e"_s;
        QTest::newRow("full width") << u"００：１Ａ：２Ｂ：３Ｃ：４Ｄ：５Ｅ"_s;
    }
    void mac_notations()
    {
        QFETCH(QString, given);
        const auto read = netcalc::ipv6::read_mac(given);
        QVERIFY2(read.ok(), qPrintable(given));
        QCOMPARE(netcalc::ipv6::mac_text(read.value()), u"00:1a:2b:3c:4d:5e"_s);
    }

    void mac_refusals_data()
    {
        QTest::addColumn<QString>("given");
        QTest::newRow("mixed separators") << u"00:1A-2B:3C:4D:5E"_s;
        QTest::newRow("dots between pairs") << u"00.1A.2B.3C.4D.5E"_s;
        QTest::newRow("colons between quads") << u"001a:2b3c:4d5e"_s;
        QTest::newRow("five pairs") << u"00:1A:2B:3C:4D"_s;
        QTest::newRow("not hex") << u"00:1A:2B:3C:4D:5G"_s;
        QTest::newRow("no separators") << u"001a2b3c4d5e"_s;
        QTest::newRow("one digit a pair") << u"0:1A:2B:3C:4D:5E0"_s;
        QTest::newRow("empty") << QString();
    }
    void mac_refusals()
    {
        QFETCH(QString, given);
        const auto read = netcalc::ipv6::read_mac(given);
        QVERIFY2(!read, qPrintable(given));
        QVERIFY(read.reason().contains(u"不是 MAC 地址"_s));
    }

    void eui64_data()
    {
        QTest::addColumn<QString>("mac");
        QTest::addColumn<QString>("halves");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("inverted");
        QTest::addColumn<bool>("universal");
        QTest::addColumn<QString>("interface_id");
        QTest::newRow("universal") << u"00:1A:2B:3C:4D:5E"_s << u"00:1a:2b | 3c:4d:5e"_s << u"00:1a:2b:ff:fe:3c:4d:5e"_s
                                   << u"02:1a:2b:ff:fe:3c:4d:5e"_s << true << u"021a:2bff:fe3c:4d5e"_s;
        // The universal/local bit already set (a locally administered MAC):
        // inverting clears it; it is not left set.
        QTest::newRow("local bit set") << u"02:00:5E:10:00:01"_s << u"02:00:5e | 10:00:01"_s
                                       << u"02:00:5e:ff:fe:10:00:01"_s << u"00:00:5e:ff:fe:10:00:01"_s << false
                                       << u"0000:5eff:fe10:0001"_s;
        // The group bit (0x01) stays as it is.
        QTest::newRow("group bit") << u"33:33:00:00:00:01"_s << u"33:33:00 | 00:00:01"_s << u"33:33:00:ff:fe:00:00:01"_s
                                   << u"31:33:00:ff:fe:00:00:01"_s << false << u"3133:00ff:fe00:0001"_s;
        QTest::newRow("Cisco notation") << u"34-56-78-9A-BC-DE"_s << u"34:56:78 | 9a:bc:de"_s
                                        << u"34:56:78:ff:fe:9a:bc:de"_s << u"36:56:78:ff:fe:9a:bc:de"_s << true
                                        << u"3656:78ff:fe9a:bcde"_s;
    }
    void eui64()
    {
        QFETCH(QString, mac);
        QFETCH(QString, halves);
        QFETCH(QString, inserted);
        QFETCH(QString, inverted);
        QFETCH(bool, universal);
        QFETCH(QString, interface_id);
        const netcalc::ipv6::Eui64Steps steps =
            netcalc::ipv6::eui64_steps((netcalc::ipv6::read_mac(mac)).value());
        QCOMPARE(steps.halves, halves);
        QCOMPARE(steps.inserted, inserted);
        QCOMPARE(steps.inverted, inverted);
        QCOMPARE(steps.universal, universal);
        QCOMPARE(netcalc::ipv6::interface_id_text(steps.interface_id), interface_id);
    }

    void addresses_from_the_interface_id()
    {
        const netcalc::ipv6::Eui64Steps steps =
            netcalc::ipv6::eui64_steps((netcalc::ipv6::read_mac(u"001a.2b3c.4d5e"_s)).value());
        QCOMPARE(netcalc::ipv6::canonical_text(netcalc::ipv6::link_local_address(steps.interface_id)),
            u"fe80::21a:2bff:fe3c:4d5e"_s);
        // The prefix's own last 64 bits give way to the identifier.
        QCOMPARE(netcalc::ipv6::canonical_text(
                     netcalc::ipv6::address_in_64(address(u"2001:db8:1:2:ffff::"_s), steps.interface_id)),
            u"2001:db8:1:2:21a:2bff:fe3c:4d5e"_s);
    }

    void solicited_node_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("mac");
        // RFC 4291 §2.7.1's example.
        QTest::newRow("4291") << u"4037::01:800:200E:8C6C"_s << u"ff02::1:ff0e:8c6c"_s << u"33:33:ff:0e:8c:6c"_s;
        QTest::newRow("EUI-64") << u"fe80::21a:2bff:fe3c:4d5e"_s << u"ff02::1:ff3c:4d5e"_s << u"33:33:ff:3c:4d:5e"_s;
        QTest::newRow("low zeros") << u"2001:db8::"_s << u"ff02::1:ff00:0"_s << u"33:33:ff:00:00:00"_s;
    }
    void solicited_node()
    {
        QFETCH(QString, given);
        QFETCH(QString, group);
        QFETCH(QString, mac);
        const Uint128 solicited = netcalc::ipv6::solicited_node(address(given));
        QCOMPARE(netcalc::ipv6::canonical_text(solicited), group);
        QCOMPARE(netcalc::ipv6::mac_text(netcalc::ipv6::multicast_mac(solicited)), mac);
    }

    void all_nodes_mac()
    {
        // RFC 2464 §7: 33:33 and the group's last four octets.
        QCOMPARE(netcalc::ipv6::mac_text(netcalc::ipv6::multicast_mac(address(u"ff02::1"_s))), u"33:33:00:00:00:01"_s);
    }
};

QTEST_GUILESS_MAIN(TestIpv6InterfaceId)
#include "test_ipv6_interface_id.moc"
