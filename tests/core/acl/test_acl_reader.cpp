#include "core/acl/acl_reader.h"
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

} // namespace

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
        AclReader reader;
        // In two pieces cut inside a line, as a stream arrives.
        reader.feed(QStringView(text).first(text.size() / 2));
        reader.feed(QStringView(text).sliced(text.size() / 2));
        reader.finish();
        const auto set = reader.permitted();
        QVERIFY(set);
        QCOMPARE(ranges_text(set->ranges()), permitted);
        QStringList found;
        for (const auto& line : reader.bad_lines())
            found << QString::number(line.line) + u' ' + line.reason;
        QCOMPARE(found, bad);
        QCOMPARE(reader.bad_line_count(), qint64(bad.size()));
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
