#include "core/summarise/device_commands.h"
#include "tests/support/test_locale.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using netcalc::CommandFamily;
using netcalc::Vendor;

Q_DECLARE_METATYPE(netcalc::Vendor)
Q_DECLARE_METATYPE(netcalc::CommandFamily)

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
        const netcalc::DeviceFields fields{u" TO-ISP"_s, u"7 "_s, u"51"_s, u"Serial0/1"_s};
        QCOMPARE(netcalc::device_commands(vendor, family, blocks, own_fields ? fields : netcalc::DeviceFields{}), text);
    }

    void families()
    {
        QCOMPARE(netcalc::command_families(Vendor::cisco).size(), std::size_t(4));
        QCOMPARE(netcalc::command_families(Vendor::huawei).size(), std::size_t(3));
        QCOMPARE(netcalc::command_families(Vendor::h3c).back(), CommandFamily::ospf);
    }
};

QTEST_GUILESS_MAIN(TestDeviceCommands)
#include "test_device_commands.moc"
