#include "core/summarise/device_commands.h"
#include "tests/support/test_locale.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using netcalc::summarise::CommandFamily;
using netcalc::device::Vendor;

Q_DECLARE_METATYPE(netcalc::device::Vendor)
Q_DECLARE_METATYPE(netcalc::summarise::CommandFamily)
Q_DECLARE_METATYPE(netcalc::summarise::DeviceFields)

namespace {

netcalc::summarise::DeviceFields make_fields(
    const QString& name = {}, const QString& number = {}, const QString& area = {}, const QString& interface_name = {})
{
    netcalc::summarise::DeviceFields fields;
    fields.name = name;
    fields.number = number;
    fields.area = area;
    fields.interface_name = interface_name;
    return fields;
}

} // namespace

class TestDeviceCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void commands_data()
    {
        QTest::addColumn<Vendor>("vendor");
        QTest::addColumn<CommandFamily>("family");
        QTest::addColumn<bool>("own_fields");
        QTest::addColumn<QString>("text");

        const auto row = [](const char* name, Vendor v, CommandFamily f, bool own, const QString& text) {
            QTest::newRow(name) << v << f << own << text;
        };
        row("cisco static", Vendor::cisco, CommandFamily::static_route, false,
            u"ip route 10.1.0.0 255.255.252.0 Null0\nip route 192.168.7.128 255.255.255.128 Null0\n"_s);
        row("cisco prefix list", Vendor::cisco, CommandFamily::prefix_list, false,
            u"ip prefix-list SUMMARY seq 5 permit 10.1.0.0/22\n"
            u"ip prefix-list SUMMARY seq 10 permit 192.168.7.128/25\n"_s);
        row("cisco prefix list named", Vendor::cisco, CommandFamily::prefix_list, true,
            u"ip prefix-list TO-ISP seq 5 permit 10.1.0.0/22\n"
            u"ip prefix-list TO-ISP seq 10 permit 192.168.7.128/25\n"_s);
        row("cisco ospf", Vendor::cisco, CommandFamily::ospf, false,
            u"router ospf 1\n area 0 range 10.1.0.0 255.255.252.0\n area 0 range 192.168.7.128 255.255.255.128\n"_s);
        row("cisco ospf own fields", Vendor::cisco, CommandFamily::ospf, true,
            u"router ospf 7\n area 51 range 10.1.0.0 255.255.252.0\n area 51 range 192.168.7.128 255.255.255.128\n"_s);
        row("cisco eigrp", Vendor::cisco, CommandFamily::eigrp, false,
            u"interface GigabitEthernet0/0\n ip summary-address eigrp 100 10.1.0.0 255.255.252.0\n"
            u" ip summary-address eigrp 100 192.168.7.128 255.255.255.128\n"_s);
        row("cisco eigrp own fields", Vendor::cisco, CommandFamily::eigrp, true,
            u"interface Serial0/1\n ip summary-address eigrp 7 10.1.0.0 255.255.252.0\n"
            u" ip summary-address eigrp 7 192.168.7.128 255.255.255.128\n"_s);
        row("huawei static", Vendor::huawei, CommandFamily::static_route, false,
            u"ip route-static 10.1.0.0 22 NULL0\nip route-static 192.168.7.128 25 NULL0\n"_s);
        row("huawei ip-prefix", Vendor::huawei, CommandFamily::prefix_list, false,
            u"ip ip-prefix SUMMARY index 10 permit 10.1.0.0 22\nip ip-prefix SUMMARY index 20 permit 192.168.7.128 25\n"_s);
        row("huawei ospf", Vendor::huawei, CommandFamily::ospf, true,
            u"ospf 7\n area 51\n  abr-summary 10.1.0.0 255.255.252.0\n  abr-summary 192.168.7.128 255.255.255.128\n"_s);
        row("h3c static", Vendor::h3c, CommandFamily::static_route, false,
            u"ip route-static 10.1.0.0 22 NULL 0\nip route-static 192.168.7.128 25 NULL 0\n"_s);
        row("h3c prefix list", Vendor::h3c, CommandFamily::prefix_list, true,
            u"ip prefix-list TO-ISP index 10 permit 10.1.0.0 22\nip prefix-list TO-ISP index 20 permit 192.168.7.128 25\n"_s);
        row("h3c ospf", Vendor::h3c, CommandFamily::ospf, false,
            u"ospf 1\n area 0\n  abr-summary 10.1.0.0 255.255.252.0\n  abr-summary 192.168.7.128 255.255.255.128\n"_s);
    }

    void commands()
    {
        QFETCH(Vendor, vendor);
        QFETCH(CommandFamily, family);
        QFETCH(bool, own_fields);
        QFETCH(QString, text);
        const netcalc::address::CidrBlock blocks[] = {{0x0A010000u, 22}, {0xC0A80780u, 25}};
        // Blanks around a field are not part of it.
        const netcalc::summarise::DeviceFields fields = make_fields(u" TO-ISP"_s, u"7 "_s, u"51"_s, u"Serial0/1"_s);
        QCOMPARE(netcalc::summarise::device_commands(vendor, family, blocks, own_fields ? fields : make_fields()), text);
    }

    // Fields no device takes are refused with their valid range, and no
    // command is written from them. The ranges and limits are the vendors':
    // RFC 2328 (an OSPF area ID is 32 bits: 0 to 4294967295, or dotted
    // decimal); "Cisco OSPF Command and Configuration Handbook" (router
    // ospf: process 1 to 65535) and the Cisco IOS
    // XE EIGRP data model on netascode.cisco.com (autonomous_system 1 to
    // 65535, the AS of ip summary-address eigrp); Huawei "WLAN AC
    // V200R010C00 Command Reference" (ip ip-prefix: name 1 to 169
    // characters, no spaces), the Huawei VRP ospf command (process 1 to
    // 65535) and the NetEngine 8000 area command (0 to 4294967295 or dotted
    // decimal); the H3C S5820X (Comware 5) command reference (ip ip-prefix:
    // name 1 to 19 characters) and the HPE/H3C Comware 7 "Layer 3 - IP
    // Routing Command Reference" (ip prefix-list: name 1 to 63 characters).
    void refused_fields_data()
    {
        QTest::addColumn<Vendor>("vendor");
        QTest::addColumn<bool>("comware5");
        QTest::addColumn<netcalc::summarise::DeviceFields>("fields");
        QTest::addColumn<QString>("reason");
        const QString interface_reason
            = u"接口应写成设备上的接口名，类型加编号，如 GigabitEthernet0/0、Gi0/1 或 Serial0/0/0.100"_s;
        const QString name_reason = u"前缀列表名称应为一个词：ASCII 字母、数字或符号，不含空格、引号和问号"_s;
        const QString area_reason = u"OSPF 区域应为 0–4294967295 的整数或点分十进制（如 0.0.0.1）"_s;
        const QString cisco_number = u"编号应为 1–65535 的整数（OSPF 进程号、EIGRP 自治系统号）"_s;
        const QString vrp_number = u"编号应为 1–65535 的整数（OSPF 进程号）"_s;
        const auto row = [](const char* name, Vendor v, bool comware5, netcalc::summarise::DeviceFields f, const QString& reason) {
            QTest::newRow(name) << v << comware5 << f << reason;
        };
        row("interface with a second command", Vendor::cisco, false, make_fields({}, {}, {}, u"Gi0/0; reload"_s), interface_reason);
        row("interface of two words", Vendor::cisco, false, make_fields({}, {}, {}, u"Gi0/0 reload"_s), interface_reason);
        row("interface without its number", Vendor::cisco, false, make_fields({}, {}, {}, u"GigabitEthernet"_s), interface_reason);
        row("name of two words", Vendor::cisco, false, make_fields(u"my list"_s), name_reason);
        row("name with a question mark", Vendor::huawei, false, make_fields(u"A?"_s), name_reason);
        row("name with a quotation mark", Vendor::h3c, false, make_fields(u"A\"B"_s), name_reason);
        row("name in Chinese", Vendor::h3c, false, make_fields(u"汇总"_s), name_reason);
        row("huawei name of 170", Vendor::huawei, false, make_fields(QString(170, u'N')), u"前缀列表名称至多 169 个字符"_s);
        row("comware 5 name of 20", Vendor::h3c, true, make_fields(QString(20, u'N')), u"前缀列表名称至多 19 个字符"_s);
        row("comware 7 name of 64", Vendor::h3c, false, make_fields(QString(64, u'N')), u"前缀列表名称至多 63 个字符"_s);
        row("number of letters", Vendor::cisco, false, make_fields({}, u"abc"_s), cisco_number);
        row("ospf process 0", Vendor::huawei, false, make_fields({}, u"0"_s), vrp_number);
        row("ospf process 70000", Vendor::h3c, false, make_fields({}, u"70000"_s), vrp_number);
        row("ospf process 65536", Vendor::cisco, false, make_fields({}, u"65536"_s), cisco_number);
        row("signed number", Vendor::cisco, false, make_fields({}, u"+7"_s), cisco_number);
        row("area -1", Vendor::cisco, false, make_fields({}, {}, u"-1"_s), area_reason);
        row("area past 32 bits", Vendor::huawei, false, make_fields({}, {}, u"4294967296"_s), area_reason);
        row("area octet 256", Vendor::h3c, false, make_fields({}, {}, u"0.0.0.256"_s), area_reason);
        row("area of three parts", Vendor::cisco, false, make_fields({}, {}, u"0.0.1"_s), area_reason);
    }

    void refused_fields()
    {
        QFETCH(Vendor, vendor);
        QFETCH(bool, comware5);
        QFETCH(netcalc::summarise::DeviceFields, fields);
        QFETCH(QString, reason);
        fields.comware = comware5 ? netcalc::device::ComwareRelease::comware5 : netcalc::device::ComwareRelease::comware7;
        const auto checked = netcalc::summarise::checked_fields(vendor, fields);
        QVERIFY(!checked);
        QCOMPARE(checked.reason(), reason);
        const netcalc::address::CidrBlock blocks[] = {{0x0A010000u, 22}};
        for (const CommandFamily family : netcalc::summarise::command_families(vendor))
            QCOMPARE(netcalc::summarise::device_commands(vendor, family, blocks, fields), QString());
    }

    // What an input method commits in full-width mode is folded to the
    // ASCII it stands for; the longest names each vendor takes pass.
    void folded_fields_data()
    {
        QTest::addColumn<Vendor>("vendor");
        QTest::addColumn<CommandFamily>("family");
        QTest::addColumn<netcalc::summarise::DeviceFields>("fields");
        QTest::addColumn<QString>("first_line");
        QTest::newRow("full-width process") << Vendor::cisco << CommandFamily::ospf
                                            << make_fields({}, u"１０"_s) << u"router ospf 10"_s;
        QTest::newRow("full-width dotted area")
            << Vendor::huawei << CommandFamily::ospf << make_fields({}, {}, u"０。０。０。１"_s)
            << u"ospf 1\n area 0.0.0.1"_s;
        QTest::newRow("leading zeros") << Vendor::h3c << CommandFamily::ospf
                                       << make_fields({}, u"007"_s, u"00"_s) << u"ospf 7\n area 0"_s;
        QTest::newRow("full-width name") << Vendor::cisco << CommandFamily::prefix_list
                                         << make_fields(u"ＴＯ－ＩＳＰ　"_s)
                                         << u"ip prefix-list TO-ISP seq 5 permit 10.1.0.0/22"_s;
        QTest::newRow("interface type and number apart")
            << Vendor::cisco << CommandFamily::eigrp << make_fields({}, {}, {}, u"Gi 0/1"_s)
            << u"interface Gi0/1"_s;
        QTest::newRow("subinterface") << Vendor::cisco << CommandFamily::eigrp
                                      << make_fields({}, {}, {}, u"Serial0/0/0.100"_s)
                                      << u"interface Serial0/0/0.100"_s;
        QTest::newRow("huawei name of 169")
            << Vendor::huawei << CommandFamily::prefix_list << make_fields(QString(169, u'N'))
            << u"ip ip-prefix %1 index 10 permit 10.1.0.0 22"_s.arg(QString(169, u'N'));
    }

    void folded_fields()
    {
        QFETCH(Vendor, vendor);
        QFETCH(CommandFamily, family);
        QFETCH(netcalc::summarise::DeviceFields, fields);
        QFETCH(QString, first_line);
        const netcalc::address::CidrBlock blocks[] = {{0x0A010000u, 22}};
        QVERIFY(netcalc::summarise::checked_fields(vendor, fields).ok());
        const QString text = netcalc::summarise::device_commands(vendor, family, blocks, fields);
        QVERIFY2(text.startsWith(first_line + u'\n'), qPrintable(text));
    }

    // H3C's two command languages: Comware 5 writes `ip ip-prefix` (H3C
    // S5820X and S7500E Comware 5 command references), Comware 7
    // `ip prefix-list` (H3C/HPE Comware 7 Layer 3 - IP Routing Command
    // Reference); the static route and OSPF commands are the same in both.
    void comware_releases_data()
    {
        QTest::addColumn<bool>("comware5");
        QTest::addColumn<CommandFamily>("family");
        QTest::addColumn<QString>("text");
        QTest::newRow("comware 5 prefix list") << true << CommandFamily::prefix_list
                                               << u"ip ip-prefix SUMMARY index 10 permit 10.1.0.0 22\n"_s;
        QTest::newRow("comware 7 prefix list") << false << CommandFamily::prefix_list
                                               << u"ip prefix-list SUMMARY index 10 permit 10.1.0.0 22\n"_s;
        QTest::newRow("comware 5 static") << true << CommandFamily::static_route
                                          << u"ip route-static 10.1.0.0 22 NULL 0\n"_s;
        QTest::newRow("comware 5 ospf") << true << CommandFamily::ospf
                                        << u"ospf 1\n area 0\n  abr-summary 10.1.0.0 255.255.252.0\n"_s;
    }

    void comware_releases()
    {
        QFETCH(bool, comware5);
        QFETCH(CommandFamily, family);
        QFETCH(QString, text);
        netcalc::summarise::DeviceFields fields;
        fields.comware = comware5 ? netcalc::device::ComwareRelease::comware5 : netcalc::device::ComwareRelease::comware7;
        const netcalc::address::CidrBlock blocks[] = {{0x0A010000u, 22}};
        QCOMPARE(netcalc::summarise::device_commands(Vendor::h3c, family, blocks, fields), text);
    }

    // IPv6: the blocks 2001:db8::/32 and 2001:db8:ffff:8000::/49. Each row
    // names the reference its text follows: Cisco "Cisco IOS IPv6 Command
    // Reference" (ipv6 route, ipv6 prefix-list, area range under ipv6
    // router ospf, ipv6 summary-address eigrp on the interface); Huawei
    // NetEngine 8000 "Command Reference" (ipv6 route-static, ip
    // ipv6-prefix, abr-summary in the OSPFv3 area view); H3C S12500
    // Release 7128 "Layer 3 - IP Routing Command Reference" (Comware 7:
    // ipv6 route-static, ipv6 prefix-list, OSPFv3 abr-summary) and the H3C
    // S7500E "Command Manual - IPv6 Routing" (Comware 5: ip ipv6-prefix).
    void ipv6_commands_data()
    {
        QTest::addColumn<Vendor>("vendor");
        QTest::addColumn<bool>("comware5");
        QTest::addColumn<CommandFamily>("family");
        QTest::addColumn<QString>("text");
        const auto row = [](const char* name, Vendor v, bool comware5, CommandFamily f, const QString& text) {
            QTest::newRow(name) << v << comware5 << f << text;
        };
        row("cisco static (Cisco IOS IPv6 Command Reference)", Vendor::cisco, false, CommandFamily::static_route,
            u"ipv6 route 2001:db8::/32 Null0\nipv6 route 2001:db8:ffff:8000::/49 Null0\n"_s);
        row("cisco prefix list (Cisco IOS IPv6 Command Reference)", Vendor::cisco, false, CommandFamily::prefix_list,
            u"ipv6 prefix-list SUMMARY seq 5 permit 2001:db8::/32\n"
            u"ipv6 prefix-list SUMMARY seq 10 permit 2001:db8:ffff:8000::/49\n"_s);
        row("cisco ospfv3 (Cisco IOS IPv6 Command Reference)", Vendor::cisco, false, CommandFamily::ospf,
            u"ipv6 router ospf 1\n area 0 range 2001:db8::/32\n area 0 range 2001:db8:ffff:8000::/49\n"_s);
        row("cisco eigrp (Cisco IOS IPv6 Command Reference)", Vendor::cisco, false, CommandFamily::eigrp,
            u"interface GigabitEthernet0/0\n ipv6 summary-address eigrp 100 2001:db8::/32\n"
            u" ipv6 summary-address eigrp 100 2001:db8:ffff:8000::/49\n"_s);
        row("huawei static (NetEngine 8000 Command Reference)", Vendor::huawei, false, CommandFamily::static_route,
            u"ipv6 route-static 2001:db8:: 32 NULL0\nipv6 route-static 2001:db8:ffff:8000:: 49 NULL0\n"_s);
        row("huawei ipv6-prefix (NetEngine 8000 Command Reference)", Vendor::huawei, false, CommandFamily::prefix_list,
            u"ip ipv6-prefix SUMMARY index 10 permit 2001:db8:: 32\n"
            u"ip ipv6-prefix SUMMARY index 20 permit 2001:db8:ffff:8000:: 49\n"_s);
        row("huawei ospfv3 (NetEngine 8000 Command Reference)", Vendor::huawei, false, CommandFamily::ospf,
            u"ospfv3 1\n area 0\n  abr-summary 2001:db8:: 32\n  abr-summary 2001:db8:ffff:8000:: 49\n"_s);
        row("comware 7 static (S12500 Layer 3 - IP Routing Command Reference)", Vendor::h3c, false,
            CommandFamily::static_route,
            u"ipv6 route-static 2001:db8:: 32 NULL 0\nipv6 route-static 2001:db8:ffff:8000:: 49 NULL 0\n"_s);
        row("comware 7 prefix list (S12500 Layer 3 - IP Routing Command Reference)", Vendor::h3c, false,
            CommandFamily::prefix_list,
            u"ipv6 prefix-list SUMMARY index 10 permit 2001:db8:: 32\n"
            u"ipv6 prefix-list SUMMARY index 20 permit 2001:db8:ffff:8000:: 49\n"_s);
        row("comware 7 ospfv3 (S12500 Layer 3 - IP Routing Command Reference)", Vendor::h3c, false,
            CommandFamily::ospf,
            u"ospfv3 1\n area 0\n  abr-summary 2001:db8:: 32\n  abr-summary 2001:db8:ffff:8000:: 49\n"_s);
        row("comware 5 prefix list (S7500E Command Manual - IPv6 Routing)", Vendor::h3c, true,
            CommandFamily::prefix_list,
            u"ip ipv6-prefix SUMMARY index 10 permit 2001:db8:: 32\n"
            u"ip ipv6-prefix SUMMARY index 20 permit 2001:db8:ffff:8000:: 49\n"_s);
    }

    void ipv6_commands()
    {
        QFETCH(Vendor, vendor);
        QFETCH(bool, comware5);
        QFETCH(CommandFamily, family);
        QFETCH(QString, text);
        using netcalc::address::Uint128;
        const netcalc::address::Block<netcalc::address::V6> blocks[] = {
            {Uint128(0x20010db800000000ull) << 64, 32}, {Uint128(0x20010db8ffff8000ull) << 64, 49}};
        netcalc::summarise::DeviceFields fields;
        fields.comware = comware5 ? netcalc::device::ComwareRelease::comware5 : netcalc::device::ComwareRelease::comware7;
        QCOMPARE(netcalc::summarise::device_commands(vendor, family, blocks, fields), text);
        // A refused field writes nothing for IPv6 either.
        fields.number = u"0"_s;
        QCOMPARE(netcalc::summarise::device_commands(vendor, family, blocks, fields), QString());
    }

    void families()
    {
        QCOMPARE(netcalc::summarise::command_families(Vendor::cisco).size(), std::size_t(4));
        QCOMPARE(netcalc::summarise::command_families(Vendor::huawei).size(), std::size_t(3));
        QCOMPARE(netcalc::summarise::command_families(Vendor::h3c).back(), CommandFamily::ospf);
    }
};

QTEST_GUILESS_MAIN(TestDeviceCommands)
#include "test_device_commands.moc"
