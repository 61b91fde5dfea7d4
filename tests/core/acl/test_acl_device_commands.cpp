#include "core/acl/device_commands.h"
#include "core/acl/device_commands6.h"
#include "core/ipv6/address6.h"
#include "tests/core/acl/acl_test_sets.h"
#include "tests/support/test_locale.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace netcalc::acl;
using namespace netcalc::acl::test;

Q_DECLARE_METATYPE(netcalc::acl::Syntax)
Q_DECLARE_METATYPE(netcalc::acl::Placement)

class TestAclDeviceCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    // A deny of one host, a free wildcard and everything, in each syntax.
    void commands_data()
    {
        QTest::addColumn<Syntax>("syntax");
        QTest::addColumn<Placement>("placement");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("commands");
        const QString cisco_end = u"! 未被以上各行匹配的地址由末尾隐含的 deny any 拒绝"_s;
        const QString rule_end = u"# 未被以上规则匹配的地址按隐含的拒绝处理（缺省动作为允许的功能中请在末尾加 rule deny）"_s;
        QTest::newRow("cisco numbered") << Syntax{Vendor::cisco} << Placement::standard << QString()
                                        << QStringList{u"access-list 10 deny host 10.0.0.0"_s,
                                               u"access-list 10 permit 10.0.0.1 0.0.0.254"_s,
                                               u"access-list 10 permit any"_s, cisco_end};
        QTest::newRow("cisco numbered 99") << Syntax{Vendor::cisco} << Placement::standard << u"99"_s
                                           << QStringList{u"access-list 99 deny host 10.0.0.0"_s,
                                                  u"access-list 99 permit 10.0.0.1 0.0.0.254"_s,
                                                  u"access-list 99 permit any"_s, cisco_end};
        QTest::newRow("cisco named") << Syntax{Vendor::cisco, true} << Placement::standard << u"OFFICE"_s
                                     << QStringList{u"ip access-list standard OFFICE"_s, u" deny host 10.0.0.0"_s,
                                            u" permit 10.0.0.1 0.0.0.254"_s, u" permit any"_s, cisco_end};
        QTest::newRow("huawei") << Syntax{Vendor::huawei} << Placement::standard << QString()
                                << QStringList{u"acl number 2000"_s, u" rule 5 deny source 10.0.0.0 0"_s,
                                       u" rule 10 permit source 10.0.0.1 0.0.0.254"_s, u" rule 15 permit"_s, rule_end};
        QTest::newRow("h3c") << Syntax{Vendor::h3c} << Placement::standard << QString()
                             << QStringList{u"acl basic 2000"_s, u" rule 0 deny source 10.0.0.0 0"_s,
                                    u" rule 5 permit source 10.0.0.1 0.0.0.254"_s, u" rule 10 permit"_s, rule_end};
        QTest::newRow("cisco extended source") << Syntax{Vendor::cisco} << Placement::extended_source << QString()
                                               << QStringList{u"access-list 100 deny ip host 10.0.0.0 any"_s,
                                                      u"access-list 100 permit ip 10.0.0.1 0.0.0.254 any"_s,
                                                      u"access-list 100 permit ip any any"_s, cisco_end};
        QTest::newRow("cisco named extended destination")
            << Syntax{Vendor::cisco, true} << Placement::extended_destination << QString()
            << QStringList{u"ip access-list extended ACL"_s, u" deny ip any host 10.0.0.0"_s,
                   u" permit ip any 10.0.0.1 0.0.0.254"_s, u" permit ip any any"_s, cisco_end};
        QTest::newRow("huawei advanced destination")
            << Syntax{Vendor::huawei} << Placement::extended_destination << QString()
            << QStringList{u"acl number 3000"_s, u" rule 5 deny ip destination 10.0.0.0 0"_s,
                   u" rule 10 permit ip destination 10.0.0.1 0.0.0.254"_s, u" rule 15 permit ip destination any"_s,
                   rule_end};
        QTest::newRow("h3c advanced source")
            << Syntax{Vendor::h3c} << Placement::extended_source << u"3001"_s
            << QStringList{u"acl advanced 3001"_s, u" rule 0 deny ip source 10.0.0.0 0"_s,
                   u" rule 5 permit ip source 10.0.0.1 0.0.0.254"_s, u" rule 10 permit ip source any"_s, rule_end};
    }

    // A list number outside its kind's range, or a name IOS would not
    // take, is refused with the valid range and writes no command. The
    // ranges: Cisco IOS in a Nutshell (access-list: standard IP 1-99,
    // additional 1300-1999; extended 100-199, additional 2000-2699) and the
    // Catalyst 2960-XR security configuration guide's access-list number
    // table; Cisco IOS command reference "ip access-list" (names cannot
    // contain a space or quotation mark and must begin with an alphabetic
    // character); Huawei "S1720, S2700, S5700, and S6720 V200R011C10
    // Command Reference" ACL commands (basic 2000 to 2999, advanced 3000 to
    // 3999); H3C SR8800 ACL configuration (ACL categories: basic 2000 to
    // 2999, advanced 3000 to 3999) and H3C S3600 Command Manual (acl).
    void refused_labels_data()
    {
        QTest::addColumn<Syntax>("syntax");
        QTest::addColumn<Placement>("placement");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("reason");
        const QString cisco_standard = u"Cisco 标准 ACL 编号应为 1–99 或 1300–1999"_s;
        const QString cisco_extended = u"Cisco 扩展 ACL 编号应为 100–199 或 2000–2699"_s;
        const QString cisco_name = u"ACL 名字应以字母开头，为一个词：ASCII 字母、数字或符号，不含空格、引号和问号"_s;
        const auto row = [](const char* name, Syntax syntax, Placement placement, const QString& label,
                             const QString& reason) { QTest::newRow(name) << syntax << placement << label << reason; };
        row("cisco standard 0", {Vendor::cisco}, Placement::standard, u"0"_s, cisco_standard);
        row("cisco standard 100", {Vendor::cisco}, Placement::standard, u"100"_s, cisco_standard);
        row("cisco standard 1299", {Vendor::cisco}, Placement::standard, u"1299"_s, cisco_standard);
        row("cisco standard 2000", {Vendor::cisco}, Placement::standard, u"2000"_s, cisco_standard);
        row("cisco standard of letters", {Vendor::cisco}, Placement::standard, u"abc"_s, cisco_standard);
        row("cisco extended 10", {Vendor::cisco}, Placement::extended_source, u"10"_s, cisco_extended);
        row("cisco extended 200", {Vendor::cisco}, Placement::extended_destination, u"200"_s, cisco_extended);
        row("cisco extended 2700", {Vendor::cisco}, Placement::extended_source, u"2700"_s, cisco_extended);
        row("huawei basic 1999", {Vendor::huawei}, Placement::standard, u"1999"_s, u"华为基本 ACL 编号应为 2000–2999"_s);
        row("huawei basic 3000", {Vendor::huawei}, Placement::standard, u"3000"_s, u"华为基本 ACL 编号应为 2000–2999"_s);
        row("huawei advanced 2999", {Vendor::huawei}, Placement::extended_source, u"2999"_s,
            u"华为高级 ACL 编号应为 3000–3999"_s);
        row("huawei advanced 4000", {Vendor::huawei}, Placement::extended_destination, u"4000"_s,
            u"华为高级 ACL 编号应为 3000–3999"_s);
        row("h3c basic 3000", {Vendor::h3c}, Placement::standard, u"3000"_s, u"H3C 基本 ACL 编号应为 2000–2999"_s);
        row("h3c advanced 1999", {Vendor::h3c}, Placement::extended_source, u"1999"_s,
            u"H3C 高级 ACL 编号应为 3000–3999"_s);
        row("h3c number with a command", {Vendor::h3c}, Placement::standard, u"2000; reboot"_s,
            u"H3C 基本 ACL 编号应为 2000–2999"_s);
        row("cisco name of two words", {Vendor::cisco, true}, Placement::standard, u"my list"_s, cisco_name);
        row("cisco name of a digit first", {Vendor::cisco, true}, Placement::standard, u"1ACL"_s, cisco_name);
        row("cisco name with a quotation mark", {Vendor::cisco, true}, Placement::standard, u"A\"B"_s, cisco_name);
    }

    void refused_labels()
    {
        QFETCH(Syntax, syntax);
        QFETCH(Placement, placement);
        QFETCH(QString, label);
        QFETCH(QString, reason);
        const DeviceList list{syntax, placement, label};
        const auto checked = checked_list(list);
        QVERIFY(!checked);
        QCOMPARE(checked.reason(), reason);
        QCOMPARE(device_commands({{Action::permit, any_address}}, list), QStringList());
    }

    // The ends of each range pass; full-width digits from an input method
    // are folded; H3C's Comware 5 opens the list as Huawei does (H3C S3600
    // Command Manual: acl number), Comware 7 names its kind (H3C MSR
    // Command Reference (V7) ACL commands: acl basic 2000).
    void written_labels_data()
    {
        QTest::addColumn<Syntax>("syntax");
        QTest::addColumn<Placement>("placement");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("comware5");
        QTest::addColumn<QString>("first_line");
        QTest::newRow("cisco standard 1") << Syntax{Vendor::cisco} << Placement::standard << u"1"_s << false
                                          << u"access-list 1 permit any"_s;
        QTest::newRow("cisco standard 1300") << Syntax{Vendor::cisco} << Placement::standard << u"1300"_s << false
                                             << u"access-list 1300 permit any"_s;
        QTest::newRow("cisco standard 1999") << Syntax{Vendor::cisco} << Placement::standard << u"1999"_s << false
                                             << u"access-list 1999 permit any"_s;
        QTest::newRow("cisco extended 199") << Syntax{Vendor::cisco} << Placement::extended_source << u"199"_s << false
                                            << u"access-list 199 permit ip any any"_s;
        QTest::newRow("cisco extended 2699") << Syntax{Vendor::cisco} << Placement::extended_source << u"2699"_s
                                             << false << u"access-list 2699 permit ip any any"_s;
        QTest::newRow("full-width number") << Syntax{Vendor::cisco} << Placement::standard << u"２０　"_s << false
                                           << u"access-list 20 permit any"_s;
        QTest::newRow("huawei basic 2999") << Syntax{Vendor::huawei} << Placement::standard << u"2999"_s << false
                                           << u"acl number 2999"_s;
        QTest::newRow("h3c comware 5 basic") << Syntax{Vendor::h3c} << Placement::standard << QString() << true
                                             << u"acl number 2000"_s;
        QTest::newRow("h3c comware 5 advanced") << Syntax{Vendor::h3c} << Placement::extended_source << u"3999"_s
                                                << true << u"acl number 3999"_s;
        QTest::newRow("h3c comware 7 advanced") << Syntax{Vendor::h3c} << Placement::extended_source << u"3999"_s
                                                << false << u"acl advanced 3999"_s;
        QTest::newRow("cisco full-width name") << Syntax{Vendor::cisco, true} << Placement::standard << u"ＯＦＦＩＣＥ"_s
                                               << false << u"ip access-list standard OFFICE"_s;
    }

    void written_labels()
    {
        QFETCH(Syntax, syntax);
        QFETCH(Placement, placement);
        QFETCH(QString, label);
        QFETCH(bool, comware5);
        QFETCH(QString, first_line);
        syntax.comware = comware5 ? netcalc::device::ComwareRelease::comware5 : netcalc::device::ComwareRelease::comware7;
        const DeviceList list{syntax, placement, label};
        const QStringList commands = device_commands({{Action::permit, any_address}}, list);
        QVERIFY(!commands.isEmpty());
        QCOMPARE(commands.front(), first_line);
    }

    void keywords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("known");
        QTest::addColumn<Syntax>("syntax");
        QTest::newRow("cisco") << u"cisco"_s << true << Syntax{Vendor::cisco};
        QTest::newRow("cisco-named") << u"cisco-named"_s << true << Syntax{Vendor::cisco, true};
        QTest::newRow("huawei") << u"huawei"_s << true << Syntax{Vendor::huawei};
        QTest::newRow("h3c") << u"h3c"_s << true << Syntax{Vendor::h3c};
        QTest::newRow("juniper") << u"juniper"_s << false << Syntax{};
    }

    void keywords()
    {
        QFETCH(QString, word);
        QFETCH(bool, known);
        QFETCH(Syntax, syntax);
        const auto read = syntax_of_keyword(word);
        QCOMPARE(read.has_value(), known);
        if (known)
            QVERIFY(*read == syntax);
    }

    void commands()
    {
        QFETCH(Syntax, syntax);
        QFETCH(Placement, placement);
        QFETCH(QString, label);
        QFETCH(QStringList, commands);
        const AclLines lines = {{Action::deny, make_cube(address_of(u"10.0.0.0"_s), 0)},
            {Action::permit, make_cube(address_of(u"10.0.0.1"_s), 254)}, {Action::permit, any_address}};
        QCOMPARE(device_commands(lines, {syntax, placement, label}), commands);
    }

    // IPv6 lists, a deny of one host, a /48 and everything, as each vendor's
    // reference writes them:
    //   Cisco: Catalyst 3750 Metro Switch Command Reference (OL-9645-10),
    //     "ipv6 access-list" and "deny (IPv6 access-list configuration)":
    //     permit ipv6 P/L any, any P/L for the destination, and the implicit
    //     permit icmp any any nd-na, nd-ns and deny ipv6 any any at the end;
    //   Huawei: AR500, AR510, and AR530 V200R007 Commands Reference,
    //     "acl ipv6" and "rule (basic ACL6 view)": rule N permit source P/L;
    //   H3C: HPE FlexNetwork MSR Router Series Comware 7 ACL and QoS Command
    //     Reference, "acl ipv6" and "rule (IPv6 basic ACL view)"; Comware 5:
    //     H3C S7500E Series Switches Operation Manual, "Configuring an IPv6
    //     basic ACL" (acl ipv6 number 2000).
    void ipv6_commands_data()
    {
        QTest::addColumn<Syntax>("syntax");
        QTest::addColumn<Placement>("placement");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("commands");
        const QString rule_end = u"# 未被以上规则匹配的地址按隐含的拒绝处理（缺省动作为允许的功能中请在末尾加 rule deny）"_s;
        const QStringList cisco_end = {u" permit icmp any any nd-na"_s, u" permit icmp any any nd-ns"_s, u" deny ipv6 any any"_s};
        QTest::newRow("cisco named") << Syntax{Vendor::cisco, true} << Placement::standard << u"EDGE6"_s
            << QStringList{u"ipv6 access-list EDGE6"_s, u" deny ipv6 2001:db8::1/128 any"_s,
                   u" permit ipv6 2001:db8::/48 any"_s, u" permit ipv6 any any"_s} + cisco_end;
        QTest::newRow("cisco numbered, named ACL6, destination") << Syntax{Vendor::cisco} << Placement::extended_destination
            << QString()
            << QStringList{u"ipv6 access-list ACL6"_s, u" deny ipv6 any 2001:db8::1/128"_s,
                   u" permit ipv6 any 2001:db8::/48"_s, u" permit ipv6 any any"_s} + cisco_end;
        QTest::newRow("huawei") << Syntax{Vendor::huawei} << Placement::standard << QString()
            << QStringList{u"acl ipv6 number 2000"_s, u" rule 5 deny source 2001:db8::1/128"_s,
                   u" rule 10 permit source 2001:db8::/48"_s, u" rule 15 permit"_s, rule_end};
        QTest::newRow("huawei advanced source") << Syntax{Vendor::huawei} << Placement::extended_source << u"3001"_s
            << QStringList{u"acl ipv6 number 3001"_s, u" rule 5 deny ipv6 source 2001:db8::1/128"_s,
                   u" rule 10 permit ipv6 source 2001:db8::/48"_s, u" rule 15 permit ipv6 source any"_s, rule_end};
        QTest::newRow("h3c comware 7") << Syntax{Vendor::h3c} << Placement::standard << QString()
            << QStringList{u"acl ipv6 basic 2000"_s, u" rule 0 deny source 2001:db8::1/128"_s,
                   u" rule 5 permit source 2001:db8::/48"_s, u" rule 10 permit"_s, rule_end};
        QTest::newRow("h3c comware 5") << Syntax{Vendor::h3c, false, netcalc::device::ComwareRelease::comware5}
            << Placement::standard << QString()
            << QStringList{u"acl ipv6 number 2000"_s, u" rule 0 deny source 2001:db8::1/128"_s,
                   u" rule 5 permit source 2001:db8::/48"_s, u" rule 10 permit"_s, rule_end};
        QTest::newRow("h3c comware 7 advanced destination") << Syntax{Vendor::h3c} << Placement::extended_destination
            << QString()
            << QStringList{u"acl ipv6 advanced 3000"_s, u" rule 0 deny ipv6 destination 2001:db8::1/128"_s,
                   u" rule 5 permit ipv6 destination 2001:db8::/48"_s, u" rule 10 permit ipv6 destination any"_s, rule_end};
    }

    void ipv6_commands()
    {
        QFETCH(Syntax, syntax);
        QFETCH(Placement, placement);
        QFETCH(QString, label);
        QFETCH(QStringList, commands);
        using Block6 = netcalc::address::Block<netcalc::address::V6>;
        const auto at = [](const QString& text, int length) {
            return Block6{*netcalc::ipv6::read_plain_address6(text), length};
        };
        const PrefixLines6 lines = {{Action::deny, at(u"2001:db8::1"_s, 128)}, {Action::permit, at(u"2001:db8::"_s, 48)},
            {Action::permit, at(u"::"_s, 0)}};
        QCOMPARE(device_commands(lines, {syntax, placement, label}), commands);
        // Without a deny line Cisco's hidden end stays hidden, said in a comment.
        const QStringList permits = device_commands(PrefixLines6{lines[1]}, {syntax, placement, label});
        if (syntax.vendor == Vendor::cisco)
            QCOMPARE(permits.last(), u"! 末尾隐含 permit icmp any any nd-na、permit icmp any any nd-ns 与 deny ipv6 any any"_s);
    }
};

QTEST_GUILESS_MAIN(TestAclDeviceCommands)
#include "test_acl_device_commands.moc"
