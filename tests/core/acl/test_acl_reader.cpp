#include "core/acl/acl_reader.h"
#include "core/acl/device_commands6.h"
#include "core/ipv6/address6.h"
#include "tests/core/acl/acl_test_sets.h"
#include "tests/support/test_locale.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace netcalc::acl;
using namespace netcalc::acl::test;

namespace {

QString ranges_text(const RangeList& ranges)
{
    QStringList texts;
    for (const auto& range : ranges)
        texts << (range.first == range.last ? netcalc::address::dotted(range.first) : netcalc::address::dotted(range.first) + u'-' + netcalc::address::dotted(range.last));
    return texts.join(u' ');
}

QString ranges_text6(const netcalc::address::AddressSet6& set)
{
    QStringList texts;
    for (const auto& range : set.ranges())
        texts << (range.first == range.last
                ? netcalc::ipv6::canonical_text(range.first)
                : netcalc::ipv6::canonical_text(range.first) + u'-' + netcalc::ipv6::canonical_text(range.last));
    return texts.join(u' ');
}

// The reader after `text` in two pieces cut inside a line, as a stream arrives.
AclReader read_in_two_pieces(const QString& text)
{
    AclReader reader;
    reader.feed(QStringView(text).first(text.size() / 2));
    reader.feed(QStringView(text).sliced(text.size() / 2));
    reader.finish();
    return reader;
}

QStringList bad_line_texts(const AclReader& reader)
{
    QStringList found;
    for (const auto& line : reader.bad_lines())
        found << QString::number(line.line) + u' ' + line.reason;
    return found;
}

} // namespace

Q_DECLARE_METATYPE(netcalc::acl::Syntax)

class TestAclReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    // Each list worked by hand, line by line, first match deciding.
    void permitted_addresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("permitted");
        QTest::addColumn<QStringList>("bad");
        QTest::newRow("cisco numbered, a host shadowed by a deny")
            << u"access-list 10 deny 10.1.1.0 0.0.0.127\n"
               "access-list 10 permit 10.1.1.0 0.0.0.255\n"
               "access-list 10 permit 10.1.1.5\n"
               "access-list 10 remark the host above never matches"_s
            << u"10.1.1.128-10.1.1.255"_s << QStringList{};
        QTest::newRow("cisco named with sequence numbers")
            << u"ip access-list standard OFFICE\n"
               " remark office hosts\n"
               " 10 permit host 192.168.1.1\n"
               " 20 deny 192.168.1.0 0.0.0.255\n"
               " 30 permit 192.168.0.0 0.0.255.255 log\n"
               "!"_s
            << u"192.168.0.0-192.168.0.255 192.168.1.1 192.168.2.0-192.168.255.255"_s << QStringList{};
        QTest::newRow("huawei, a free wildcard and a host rule")
            << u"acl number 2000\n"
               " rule 5 deny source 10.1.3.7 0\n"
               " rule 10 permit source 10.1.1.0 0.0.2.255\n"
               " rule 15 permit source 10.1.3.7 0\n"
               "#\n"
               "quit"_s
            << u"10.1.1.0-10.1.1.255 10.1.3.0-10.1.3.6 10.1.3.8-10.1.3.255"_s << QStringList{};
        QTest::newRow("h3c, a deny inside a wider permit, then everything")
            << u"acl basic 2001\n"
               " rule 0 deny source 172.16.0.0 0.0.255.255\n"
               " rule 5 permit source 172.16.0.0 0.15.255.255 counting\n"
               " rule 10 permit"_s
            << u"0.0.0.0-172.15.255.255 172.17.0.0-255.255.255.255"_s << QStringList{};
        QTest::newRow("pairs and items")
            << u"10.0.0.0 0.0.1.0\n10.2.0.0 255.255.255.0\n10.3.0.1-3, 10.4.0.0/31\n10.5.0.9 0.0.0.0"_s
            << u"10.0.0.0 10.0.1.0 10.2.0.0-10.2.0.255 10.3.0.1-10.3.0.3 10.4.0.0-10.4.0.1 10.5.0.9"_s
            << QStringList{};
        QTest::newRow("only denies") << u"access-list 5 deny any\nrule deny source 10.0.0.0 0.255.255.255"_s
                                     << QString() << QStringList{};
        QTest::newRow("a deny after the permit changes nothing")
            << u"permit 10.0.0.0 0.0.0.3\ndeny host 10.0.0.1"_s << u"10.0.0.0-10.0.0.3"_s << QStringList{};
        // Cisco numbers its expanded ranges 1300-1999 (standard) and
        // 2000-2699 (extended): a standard-looking line under an extended
        // number is an extended list's and is refused, not read.
        QTest::newRow("expanded numbered lists")
            << u"access-list 2000 permit ip any any\n"
               "access-list 2699 permit ip 10.0.0.0 0.0.0.255 any\n"
               "access-list 2000 permit 10.1.1.0 0.0.0.255\n"
               "access-list 1999 permit 10.1.1.1\n"
               "access-list 1300 permit host 10.1.1.2"_s
            << u"10.1.1.1-10.1.1.2"_s
            << QStringList{u"1 只能读取标准 ACL，不能读取扩展 ACL"_s, u"2 只能读取标准 ACL，不能读取扩展 ACL"_s,
                   u"3 只能读取标准 ACL，不能读取扩展 ACL"_s};
        QTest::newRow("bad lines, the good ones still used")
            << u"access-list 101 permit ip any any\n"
               "rule 5 permit source 10.1.1.0 0.0.0.255 time-range work\n"
               "permit 10.1.1\n"
               "acl number 3000\n"
               "permit host\n"
               "rule 5 allow\n"
               "ip access-list extended WEB\n"
               "permit 10.1.1.0/24\n"
               "access-list 10 permit 10.9.9.9\n"
               "hello"_s
            << u"10.9.9.9"_s
            << QStringList{u"1 只能读取标准 ACL，不能读取扩展 ACL"_s, u"2 不支持的条件：time-range"_s,
                   u"3 不是 IPv4 地址：10.1.1"_s, u"4 只能读取基本 ACL，不能读取高级 ACL"_s,
                   u"5 host 后面缺少地址"_s, u"6 rule 后面应是 permit 或 deny"_s,
                   u"7 只能读取标准 ACL，不能读取扩展 ACL"_s, u"8 不是 IPv4 地址：10.1.1.0/24"_s,
                   u"10 无法识别：hello"_s};
    }

    void permitted_addresses()
    {
        QFETCH(QString, text);
        QFETCH(QString, permitted);
        QFETCH(QStringList, bad);
        const AclReader reader = read_in_two_pieces(text);
        const auto set = reader.permitted();
        QVERIFY(set);
        QCOMPARE(ranges_text(set->ranges()), permitted);
        QCOMPARE(bad_line_texts(reader), bad);
        QCOMPARE(reader.bad_line_count(), qint64(bad.size()));
    }

    // IPv6 lists as the vendors' references write them, first match deciding
    // within each family; the permitted sets worked out with Python's
    // ipaddress (address_exclude, collapse_addresses):
    //   Cisco: Cisco IOS IPv6 Command Reference, "ipv6 access-list",
    //     "permit (IPv6)" and "deny (IPv6)": {P/L | any | host A} as source
    //     and destination, [sequence value] at the end or first in the
    //     list's mode, log, and the implicit nd-na, nd-ns permits;
    //   Huawei: AR500, AR510, and AR530 V200R007 Commands Reference,
    //     "rule (basic ACL6 view)": source {A L | A/L | any}, logging;
    //   H3C: HPE FlexNetwork MSR Router Series Comware 7 ACL and QoS Command
    //     Reference, "rule (IPv6 basic ACL view)": source {A L | A/L | any},
    //     counting; "acl ipv6" with basic 2000 to 2999.
    void ipv6_lines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("permitted");
        QTest::addColumn<QString>("permitted6");
        QTest::addColumn<QStringList>("bad");
        QTest::newRow("cisco, sequence numbers, a host, the neighbour-discovery end")
            << u"ipv6 access-list EDGE6\n"
               " remark branch offices\n"
               " sequence 10 deny ipv6 host 2001:db8::1 any\n"
               " permit ipv6 2001:db8::/48 any sequence 20\n"
               " permit ipv6 2001:DB8:1::/64 any log\n"
               " permit icmp any any nd-na\n"
               " permit icmp any any nd-ns\n"
               " deny ipv6 any any"_s
            << QString() << u"2001:db8:: 2001:db8::2-2001:db8:1:0:ffff:ffff:ffff:ffff"_s << QStringList{};
        QTest::newRow("huawei, the length apart, a deny inside a wider permit")
            << u"acl ipv6 number 2000\n"
               " rule 5 deny source 2001:db8:0:5:: 64\n"
               " rule 5 description not the lab\n"
               " rule 10 permit source 2001:db8::/56 logging\n"
               "#"_s
            << QString() << u"2001:db8::-2001:db8:0:4:ffff:ffff:ffff:ffff 2001:db8:0:6::-2001:db8:0:ff:ffff:ffff:ffff:ffff"_s
            << QStringList{};
        QTest::newRow("h3c, host bits, a rule without a source is all of IPv6")
            << u"acl ipv6 basic 2000\n"
               " description edge\n"
               " rule 0 permit source 2001:db8:0:1::1/64 counting\n"
               " rule 5 deny source 2001:db8::/32\n"
               " rule 10 permit"_s
            << QString()
            << u"::-2001:db7:ffff:ffff:ffff:ffff:ffff:ffff 2001:db8:0:1::-2001:db8:0:1:ffff:ffff:ffff:ffff "
               "2001:db9::-ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"_s
            << QStringList{};
        QTest::newRow("both families, each on its own; items keep their place")
            << u"acl number 2000\n"
               " rule 5 deny source 10.0.0.1 0\n"
               " rule 10 permit source 10.0.0.0 0.0.0.3\n"
               "2001:db8::/126\n"
               "deny ipv6 host 2001:db8::1 any\n"
               "rule permit source 2001:db8::/125\n"
               "10.0.0.1"_s
            << u"10.0.0.0 10.0.0.2-10.0.0.3"_s << u"2001:db8::-2001:db8::7"_s << QStringList{};
        QTest::newRow("bad IPv6 lines, the good ones still used")
            << u"permit ipv6 any 2001:db8::/32\n"
               "permit ipv6 2001:db8::/129 any\n"
               "permit icmp any any echo-request\n"
               "rule 5 permit source 2001:db8:: ffff:ffff::\n"
               "rule 5 permit source 2001:db8:: 129\n"
               "permit ipv6 host 2001:db8::/64 any\n"
               "permit ipv6 fe80::1%eth0 any\n"
               "rule 5 permit source 2001:db8::/32 time-range work\n"
               "acl ipv6 advanced 3000\n"
               "permit ipv6 2001:db8::/32\n"
               "acl ipv6 number 2001\n"
               "rule 5 permit source 10.0.0.0 0.0.0.255\n"
               "permit ipv6 host 2001:db8::9 any"_s
            << QString() << u"2001:db8::9"_s
            << QStringList{u"1 只能读取按源地址匹配的行，目的地址应是 any：2001:db8::/32"_s,
                   u"2 不是 IPv6 地址：2001:db8::/129"_s, u"3 只能读取 ipv6 行与邻居发现行（icmp any any nd-na、nd-ns）"_s,
                   u"4 只能读取前缀形式的 IPv6 地址，不能读取通配符：ffff:ffff::"_s, u"5 前缀长度应为 0 到 128：129"_s,
                   u"6 应是 IPv6 地址或前缀：2001:db8::/64"_s, u"7 应是 IPv6 地址或前缀：fe80::1%eth0"_s,
                   u"8 不支持的条件：time-range"_s, u"9 只能读取基本 ACL，不能读取高级 ACL"_s, u"10 缺少目的地址"_s,
                   u"12 不是 IPv6 地址：10.0.0.0"_s};
    }

    void ipv6_lines()
    {
        QFETCH(QString, text);
        QFETCH(QString, permitted);
        QFETCH(QString, permitted6);
        QFETCH(QStringList, bad);
        const AclReader reader = read_in_two_pieces(text);
        const auto set = reader.permitted();
        QVERIFY(set);
        QCOMPARE(ranges_text(set->ranges()), permitted);
        QCOMPARE(ranges_text6(reader.permitted6()), permitted6);
        QCOMPARE(bad_line_texts(reader), bad);
    }

    // The generator's IPv6 lists for each vendor, read back, permit the set
    // they were made for, in a mode with deny lines and in one without; the
    // sets themselves checked with Python's ipaddress.
    void generated_ipv6_lists_read_back_data()
    {
        QTest::addColumn<Syntax>("syntax");
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("ranges");
        const QList<std::pair<const char*, Syntax>> syntaxes = {{"cisco named", Syntax{Vendor::cisco, true}},
            {"cisco numbered", Syntax{Vendor::cisco}}, {"huawei", Syntax{Vendor::huawei}},
            {"h3c comware 7", Syntax{Vendor::h3c}},
            {"h3c comware 5", Syntax{Vendor::h3c, false, netcalc::device::ComwareRelease::comware5}}};
        const QList<std::tuple<const char*, QString, QString>> sets = {
            {"scattered", u"2001:db8::/48, 2001:db8:1::/64, 2001:db8:2::5"_s,
                u"2001:db8::-2001:db8:1:0:ffff:ffff:ffff:ffff 2001:db8:2::5"_s},
            {"all but a /64", u"::-2001:db8:0:4:ffff:ffff:ffff:ffff\n2001:db8:0:6::-ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"_s,
                u"::-2001:db8:0:4:ffff:ffff:ffff:ffff 2001:db8:0:6::-ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"_s},
            {"a /56 with holes",
                u"2001:db8::-2001:db8:0:6:ffff:ffff:ffff:ffff\n2001:db8:0:8::-2001:db8:0:9::\n"
                "2001:db8:0:9::2-2001:db8:0:ff:ffff:ffff:ffff:ffff"_s,
                u"2001:db8::-2001:db8:0:6:ffff:ffff:ffff:ffff 2001:db8:0:8::-2001:db8:0:9:: "
                "2001:db8:0:9::2-2001:db8:0:ff:ffff:ffff:ffff:ffff"_s}};
        for (const auto& [syntax_name, syntax] : syntaxes)
            for (const auto& [set_name, items, ranges] : sets)
                QTest::addRow("%s, %s", syntax_name, set_name) << syntax << items << ranges;
    }

    void generated_ipv6_lists_read_back()
    {
        QFETCH(Syntax, syntax);
        QFETCH(QString, items);
        QFETCH(QString, ranges);
        AclReader source;
        source.feed(items);
        source.finish();
        const netcalc::address::AddressSet6 set = source.permitted6();
        QCOMPARE(ranges_text6(set), ranges);
        for (const Mode mode : {Mode::contiguous, Mode::contiguous_deny}) {
            const AclAnswer6 answer = minimise(set.ranges(), mode);
            const QStringList commands = device_commands(answer.lines, {syntax, Placement::standard, QString()});
            QVERIFY(!commands.isEmpty());
            AclReader reader;
            reader.feed(commands.join(u'\n'));
            reader.finish();
            QCOMPARE(bad_line_texts(reader), QStringList{});
            QCOMPARE(ranges_text6(reader.permitted6()), ranges);
            const auto set4 = reader.permitted();
            QVERIFY(set4 && set4->empty());
        }
    }

    // Every odd address of the space cannot be listed range by range.
    void a_too_fragmented_list_says_so()
    {
        AclReader reader;
        reader.add_line(u"permit 0.0.0.1 255.255.255.254"_s);
        reader.add_line(u"deny host 10.0.0.1"_s);
        const auto set = reader.permitted();
        QVERIFY(!set);
        QCOMPARE(set.reason(), u"这些行允许的地址过于零碎，无法逐段列出"_s);
    }
};

QTEST_GUILESS_MAIN(TestAclReader)
#include "test_acl_reader.moc"
