#include "core/acl/device_commands.h"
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
};

QTEST_GUILESS_MAIN(TestAclDeviceCommands)
#include "test_acl_device_commands.moc"
