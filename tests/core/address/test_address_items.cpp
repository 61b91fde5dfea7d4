#include "core/address/address_items.h"
#include "core/ipv6/address6.h"
#include "tests/support/test_locale.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QString text_of(const std::vector<netcalc::address::AddressRange>& ranges)
{
    QStringList texts;
    for (const netcalc::address::AddressRange& range : ranges)
        texts.append(netcalc::address::range_text(range));
    return texts.join(u' ');
}

QString text_of(const std::vector<netcalc::address::Range<netcalc::address::V6>>& ranges)
{
    QStringList texts;
    for (const auto& range : ranges)
        texts.append(netcalc::ipv6::canonical_text(range.first) + u'-' + netcalc::ipv6::canonical_text(range.last));
    return texts.join(u' ');
}

} // namespace

class TestAddressItems : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void read_item_line_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("ranges");
        QTest::addColumn<QString>("notes");

        QTest::newRow("host") << u"10.1.1.1"_s << u"10.1.1.1-10.1.1.1"_s << u""_s;
        QTest::newRow("host keyword") << u"HOST 10.1.1.1"_s << u"10.1.1.1-10.1.1.1"_s << u""_s;
        QTest::newRow("cidr") << u"10.1.0.0/16"_s << u"10.1.0.0-10.1.255.255"_s << u""_s;
        QTest::newRow("cidr /0") << u"0.0.0.0/0"_s << u"0.0.0.0-255.255.255.255"_s << u""_s;
        QTest::newRow("cidr with host bits")
            << u"10.1.1.5/24"_s << u"10.1.1.0-10.1.1.255"_s << u"10.1.1.5/24 含主机位，按 10.1.1.0/24 计"_s;
        QTest::newRow("netmask") << u"10.1.0.0 255.255.0.0"_s << u"10.1.0.0-10.1.255.255"_s << u""_s;
        QTest::newRow("netmask with host bits") << u"10.1.2.3  255.255.0.0"_s << u"10.1.0.0-10.1.255.255"_s
                                                << u"10.1.2.3  255.255.0.0 含主机位，按 10.1.0.0/16 计"_s;
        QTest::newRow("netmask of all ones is a host")
            << u"10.1.2.3 255.255.255.255"_s << u"10.1.2.3-10.1.2.3"_s << u""_s;
        QTest::newRow("default route") << u"0.0.0.0 0.0.0.0"_s << u"0.0.0.0-255.255.255.255"_s << u""_s;
        QTest::newRow("0.0.0.0 after a host is a host")
            << u"10.0.0.1 0.0.0.0"_s << u"10.0.0.1-10.0.0.1 0.0.0.0-0.0.0.0"_s << u""_s;
        QTest::newRow("a mask after a comma is a host")
            << u"10.1.0.0, 255.255.0.0"_s << u"10.1.0.0-10.1.0.0 255.255.0.0-255.255.0.0"_s << u""_s;
        QTest::newRow("netmask after slash") << u"10.0.0.0/255.0.0.0"_s << u"10.0.0.0-10.255.255.255"_s << u""_s;
        QTest::newRow("wildcard, as OSPF network lines write it")
            << u"10.1.0.0 0.0.255.255, 10.2.0.0   0.0.0.3"_s << u"10.1.0.0-10.1.255.255 10.2.0.0-10.2.0.3"_s << u""_s;
        QTest::newRow("wildcard with host bits") << u"10.1.2.3 0.0.255.255"_s << u"10.1.0.0-10.1.255.255"_s
                                                 << u"10.1.2.3 0.0.255.255 含主机位，按 10.1.0.0/16 计"_s;
        QTest::newRow("wildcard after a comma is a host")
            << u"10.1.0.0, 0.0.255.255"_s << u"10.1.0.0-10.1.0.0 0.0.255.255-0.0.255.255"_s << u""_s;
        QTest::newRow("non-contiguous mask is a host")
            << u"10.1.0.0 255.0.255.0"_s << u"10.1.0.0-10.1.0.0 255.0.255.0-255.0.255.0"_s << u""_s;
        QTest::newRow("range") << u"10.1.1.10-10.1.1.200"_s << u"10.1.1.10-10.1.1.200"_s << u""_s;
        QTest::newRow("range with blanks") << u"10.1.1.10 - 10.1.2.200"_s << u"10.1.1.10-10.1.2.200"_s << u""_s;
        QTest::newRow("short range") << u"10.1.1.10-200"_s << u"10.1.1.10-10.1.1.200"_s << u""_s;
        QTest::newRow("one-address range") << u"10.1.1.10-10"_s << u"10.1.1.10-10.1.1.10"_s << u""_s;
        QTest::newRow("any") << u"Any"_s << u"0.0.0.0-255.255.255.255"_s << u""_s;
        QTest::newRow("comment") << u"10.0.0.1 # 10.0.0.2"_s << u"10.0.0.1-10.0.0.1"_s << u""_s;
        QTest::newRow("comment line") << u"  # nothing"_s << u""_s << u""_s;
        QTest::newRow("blank line") << u"   "_s << u""_s << u""_s;
        QTest::newRow("several separated")
            << u"10.0.0.1, 10.0.0.2;10.0.0.3 10.0.0.4/31"_s
            << u"10.0.0.1-10.0.0.1 10.0.0.2-10.0.0.2 10.0.0.3-10.0.0.3 10.0.0.4-10.0.0.5"_s << u""_s;
        QTest::newRow("mixed kinds on a line")
            << u"host 1.1.1.1 2.2.0.0 255.255.0.0 3.3.3.3-4 any"_s
            << u"1.1.1.1-1.1.1.1 2.2.0.0-2.2.255.255 3.3.3.3-3.3.3.4 0.0.0.0-255.255.255.255"_s << u""_s;
        QTest::newRow("full-width digits and stops")
            << u"１０。１．１｡０／２４，　10.2.0.1－5"_s << u"10.1.1.0-10.1.1.255 10.2.0.1-10.2.0.5"_s << u""_s;
        QTest::newRow("windows line end") << u"10.0.0.1\r"_s << u"10.0.0.1-10.0.0.1"_s << u""_s;
        QTest::newRow("the last address") << u"255.255.255.255"_s << u"255.255.255.255-255.255.255.255"_s << u""_s;
    }

    void read_item_line()
    {
        QFETCH(QString, line);
        QFETCH(QString, ranges);
        QFETCH(QString, notes);
        std::vector<netcalc::address::AddressRange> out;
        const auto result = netcalc::address::read_item_line(line, out);
        QVERIFY2(result, qPrintable(result ? QString() : result.reason()));
        QCOMPARE(text_of(out), ranges);
        QCOMPARE(result->notes.join(u'|'), notes);
    }

    // A list of both families: each item goes to its family's ranges.
    void both_families_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("ranges");
        QTest::addColumn<QString>("ranges6");
        QTest::addColumn<QString>("notes");

        QTest::newRow("IPv6 host") << u"2001:DB8::1"_s << u""_s << u"2001:db8::1-2001:db8::1"_s << u""_s;
        QTest::newRow("host keyword") << u"host 2001:db8::1"_s << u""_s << u"2001:db8::1-2001:db8::1"_s << u""_s;
        QTest::newRow("prefix") << u"2001:db8::/32"_s << u""_s << u"2001:db8::-2001:db8:ffff:ffff:ffff:ffff:ffff:ffff"_s
                                << u""_s;
        QTest::newRow("whole IPv6 space") << u"::/0"_s << u""_s << u"::-ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"_s
                                          << u""_s;
        QTest::newRow("prefix with host bits") << u"2001:db8::1/64"_s << u""_s
                                               << u"2001:db8::-2001:db8::ffff:ffff:ffff:ffff"_s
                                               << u"2001:db8::1/64 含主机位，按 2001:db8::/64 计"_s;
        QTest::newRow("range") << u"2001:db8::1 - 2001:db8::ff"_s << u""_s << u"2001:db8::1-2001:db8::ff"_s << u""_s;
        QTest::newRow("mixed on a line") << u"10.0.0.1, 2001:db8::1; any ::1"_s
                                         << u"10.0.0.1-10.0.0.1 0.0.0.0-255.255.255.255"_s
                                         << u"2001:db8::1-2001:db8::1 ::1-::1"_s << u""_s;
        QTest::newRow("full-width forms") << u"２００１：ＤＢ８：：／３２"_s << u""_s
                                          << u"2001:db8::-2001:db8:ffff:ffff:ffff:ffff:ffff:ffff"_s << u""_s;
        QTest::newRow("IPv4 tail") << u"::ffff:10.0.0.1"_s << u""_s << u"::ffff:10.0.0.1-::ffff:10.0.0.1"_s << u""_s;
    }

    void both_families()
    {
        QFETCH(QString, line);
        QFETCH(QString, ranges);
        QFETCH(QString, ranges6);
        QFETCH(QString, notes);
        std::vector<netcalc::address::AddressRange> out;
        std::vector<netcalc::address::Range<netcalc::address::V6>> out6;
        const auto result = netcalc::address::read_item_line(line, out, out6);
        QVERIFY2(result, qPrintable(result ? QString() : result.reason()));
        QCOMPARE(text_of(out), ranges);
        QCOMPARE(text_of(out6), ranges6);
        QCOMPARE(result->notes.join(u'|'), notes);
    }

    // IPv6 lines that cannot be read, in a list of both families; and any
    // IPv6 item in a list that takes IPv4 only. Nothing of the line is used.
    void bad_ipv6_lines_data()
    {
        QTest::addColumn<bool>("both");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("reason");

        QTest::newRow("IPv4 only") << false << u"10.0.0.1 2001:db8::/32"_s << u"此列表只取 IPv4 地址：2001:db8::/32"_s;
        QTest::newRow("IPv4 only, host") << false << u"host ::1"_s << u"此列表只取 IPv4 地址：host ::1"_s;
        QTest::newRow("bad group") << true << u"2001:db8::g"_s << u""_s;
        QTest::newRow("length above 128") << true << u"2001:db8::/129"_s << u""_s;
        QTest::newRow("zone") << true << u"fe80::1%eth0"_s << u"地址列表中的地址不带区域标识：fe80::1%eth0"_s;
        QTest::newRow("families mixed in a range") << true << u"10.0.0.1-2001:db8::1"_s
                                                   << u"范围的两端不是同一种地址：10.0.0.1-2001:db8::1"_s;
        QTest::newRow("mixed the other way") << true << u"::1-10.0.0.1"_s << u"范围的两端不是同一种地址：::1-10.0.0.1"_s;
        QTest::newRow("range backwards") << true << u"::9-::1"_s << u"范围的终点小于起点：::9-::1"_s;
        QTest::newRow("range end a prefix") << true << u"::1-::9/64"_s << u"范围的终点无法识别：::1-::9/64"_s;
        QTest::newRow("host of a prefix") << true << u"host ::/0"_s << u"不是单个地址：::/0"_s;
    }

    void bad_ipv6_lines()
    {
        QFETCH(bool, both);
        QFETCH(QString, line);
        QFETCH(QString, reason);
        std::vector<netcalc::address::AddressRange> out{{1, 1}};
        std::vector<netcalc::address::Range<netcalc::address::V6>> out6{{1, 1}};
        const auto result = both ? netcalc::address::read_item_line(line, out, out6)
                                 : netcalc::address::read_item_line(line, out);
        QVERIFY(!result);
        if (reason.isEmpty()) // the IPv6 reader's own words, quoting the item
            QVERIFY2(result.reason().contains(line), qPrintable(result.reason()));
        else
            QCOMPARE(result.reason(), reason);
        QCOMPARE(out.size(), std::size_t(1));
        QCOMPARE(out6.size(), std::size_t(1));
    }

    // Every way a line can be bad, and the reason it gets; nothing of a
    // bad line is used.
    void bad_lines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("reason");

        QTest::newRow("word") << u"router1"_s << u"无法识别：router1"_s;
        QTest::newRow("octet above 255") << u"10.1.1.256"_s << u"无法识别：10.1.1.256"_s;
        QTest::newRow("three parts") << u"10.1.1"_s << u"无法识别：10.1.1"_s;
        QTest::newRow("five parts") << u"10.1.1.1.1"_s << u"无法识别：10.1.1.1.1"_s;
        QTest::newRow("four digits") << u"10.1.1.0001"_s << u"无法识别：10.1.1.0001"_s;
        QTest::newRow("good then bad") << u"10.0.0.1 x"_s << u"无法识别：x"_s;
        QTest::newRow("host alone") << u"host"_s << u"host 后面缺少地址"_s;
        QTest::newRow("host then comma") << u"host, 10.0.0.1"_s << u"host 后面缺少地址"_s;
        QTest::newRow("host of a word") << u"host abc"_s << u"不是 IPv4 地址：abc"_s;
        QTest::newRow("cidr of a bad address") << u"10.1.1/24"_s << u"不是 IPv4 地址：10.1.1/24"_s;
        QTest::newRow("prefix 33") << u"10.0.0.0/33"_s << u"掩码长度应为 0 到 32：10.0.0.0/33"_s;
        QTest::newRow("prefix empty") << u"10.0.0.0/"_s << u"掩码长度应为 0 到 32：10.0.0.0/"_s;
        QTest::newRow("prefix of three digits") << u"10.0.0.0/024"_s << u"掩码长度应为 0 到 32：10.0.0.0/024"_s;
        QTest::newRow("non-contiguous mask after slash")
            << u"10.0.0.0/255.0.255.0"_s << u"掩码 255.0.255.0 不连续：10.0.0.0/255.0.255.0"_s;
        QTest::newRow("non-contiguous wildcard")
            << u"10.1.0.0 0.0.255.0"_s << u"通配符 0.0.255.0 不连续，不是地址块：10.1.0.0 0.0.255.0"_s;
        QTest::newRow("range without end") << u"10.0.0.1 -"_s << u"范围缺少终点：10.0.0.1 -"_s;
        QTest::newRow("range end after comma") << u"10.0.0.1-,10.0.0.2"_s << u"范围缺少终点：10.0.0.1-"_s;
        QTest::newRow("range without start") << u"- 10.0.0.1"_s << u"范围缺少起点：-"_s;
        QTest::newRow("range end a word") << u"10.0.0.1-x"_s << u"范围的终点无法识别：10.0.0.1-x"_s;
        QTest::newRow("short end above 255") << u"10.0.0.1-256"_s << u"范围的终点无法识别：10.0.0.1-256"_s;
        QTest::newRow("range backwards") << u"10.0.0.9-10.0.0.1"_s << u"范围的终点小于起点：10.0.0.9-10.0.0.1"_s;
        QTest::newRow("short range backwards") << u"10.0.0.9 - 3"_s << u"范围的终点小于起点：10.0.0.9 - 3"_s;
        QTest::newRow("reason quotes what was written")
            << u"１０.0.0.9-３"_s << u"范围的终点小于起点：１０.0.0.9-３"_s;
    }

    void bad_lines()
    {
        QFETCH(QString, line);
        QFETCH(QString, reason);
        std::vector<netcalc::address::AddressRange> out{{1, 1}};
        const auto result = netcalc::address::read_item_line(line, out);
        QVERIFY(!result);
        QCOMPARE(result.reason(), reason);
        QCOMPARE(out.size(), std::size_t(1));
    }

    // The reader numbers lines from 1 wherever the pieces cut them, keeps
    // the good lines of a text with bad ones, and counts what it cannot list.
    void reader_data()
    {
        QTest::addColumn<int>("piece");
        QTest::newRow("whole text") << 1000;
        QTest::newRow("one character at a time") << 1;
        QTest::newRow("pieces of seven") << 7;
    }

    void reader()
    {
        QFETCH(int, piece);
        const QString text = u"10.0.0.0/24\r\nbad\n\n10.0.1.0/24 # more\n10.0.0.5/31\n10.0.2.1-10.0.2.0\n10.0.3.1"_s;
        netcalc::address::ItemReader reader;
        for (qsizetype at = 0; at < text.size(); at += piece)
            reader.feed(QStringView(text).mid(at, piece));
        reader.finish();
        QCOMPARE(reader.lines(), 7);
        QCOMPARE(reader.items(), 4);
        QCOMPARE(reader.bad_line_count(), 2);
        QCOMPARE(reader.bad_lines().size(), std::size_t(2));
        QCOMPARE(reader.bad_lines()[0].line, 2);
        QCOMPARE(reader.bad_lines()[0].text, u"bad"_s);
        QCOMPARE(reader.bad_lines()[1].line, 6);
        QCOMPARE(reader.bad_lines()[1].reason, u"范围的终点小于起点：10.0.2.1-10.0.2.0"_s);
        QCOMPARE(reader.note_count(), 1);
        QCOMPARE(reader.notes()[0].line, 5);
        QCOMPARE(text_of(reader.take_set().ranges()), u"10.0.0.0-10.0.1.255 10.0.3.1-10.0.3.1"_s);
    }

    void reader_lists_a_limited_number()
    {
        netcalc::address::ItemReader reader;
        const qint64 count = qint64(netcalc::address::ItemReader::listed_limit) + 5;
        for (qint64 i = 0; i < count; ++i) {
            reader.add_line(u"x");
            reader.add_line(u"10.0.0.1/8");
        }
        QCOMPARE(reader.bad_line_count(), count);
        QCOMPARE(reader.bad_lines().size(), netcalc::address::ItemReader::listed_limit);
        QCOMPARE(reader.note_count(), count);
        QCOMPARE(reader.notes().size(), netcalc::address::ItemReader::listed_limit);
        QCOMPARE(reader.bad_lines().back().line, qint64(2 * netcalc::address::ItemReader::listed_limit - 1));
    }
};

QTEST_GUILESS_MAIN(TestAddressItems)
#include "test_address_items.moc"
