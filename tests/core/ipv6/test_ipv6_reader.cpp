// The IPv6 address reader and its texts, against the RFCs' own examples:
// RFC 4291 §2.2 and §2.3 (the forms an address and a prefix are written
// in) and RFC 5952 §4 and §5 (the one text to print).

#include "core/ipv6/address6.h"
#include "core/notation/line_note.h"
#include "tests/support/test_locale.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using netcalc::ipv6::AddressInput;
using netcalc::ipv6::Uint128;

namespace {

AddressInput read_ok(const QString& text)
{
    const netcalc::notation::Parsed<AddressInput> read = netcalc::ipv6::read_address6(text);
    if (!read)
        qFatal("refused %s: %s", qPrintable(text), qPrintable(read.reason()));
    return read.value();
}

Uint128 value(quint64 high, quint64 low)
{
    return Uint128(high) << 64 | low;
}

} // namespace

Q_DECLARE_METATYPE(Uint128)

class TestIpv6Reader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void canonical_text_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("canonical");
        // RFC 5952 §2.1-§2.3: one address written in many ways.
        for (const QString& variant : {u"2001:db8:0:0:1:0:0:1"_s, u"2001:0db8:0:0:1:0:0:1"_s, u"2001:db8::1:0:0:1"_s,
                 u"2001:db8::0:1:0:0:1"_s, u"2001:0db8::1:0:0:1"_s, u"2001:db8:0:0:1::1"_s,
                 u"2001:db8:0000:0:1::1"_s, u"2001:DB8:0:0:1::1"_s})
            QTest::newRow(qPrintable(variant)) << variant << u"2001:db8::1:0:0:1"_s;
        // §4.1 leading zeros, §4.2.1 as short as possible, §4.2.2 not one
        // group, §4.2.3 the longest run, the first of equal runs, §4.3 case.
        QTest::newRow("4.1 leading zeros") << u"2001:0db8::0001"_s << u"2001:db8::1"_s;
        QTest::newRow("4.1 group of zeros") << u"2001:db8::0000:1"_s << u"2001:db8::1"_s;
        QTest::newRow("4.2.1 shortest") << u"2001:db8:0:0:0:0:2:1"_s << u"2001:db8::2:1"_s;
        QTest::newRow("4.2.2 one zero group") << u"2001:db8:0:1:1:1:1:1"_s << u"2001:db8:0:1:1:1:1:1"_s;
        QTest::newRow("one zero group compressed on input") << u"2001:db8::1:1:1:1:1"_s << u"2001:db8:0:1:1:1:1:1"_s;
        QTest::newRow("4.2.3 longest run") << u"2001:0:0:1:0:0:0:1"_s << u"2001:0:0:1::1"_s;
        QTest::newRow("4.2.3 first of equal runs") << u"2001:db8:0:0:1:0:0:1"_s << u"2001:db8::1:0:0:1"_s;
        QTest::newRow("4.3 lower case") << u"2001:DB8:AC10:FE01::"_s << u"2001:db8:ac10:fe01::"_s;
        // §5: an IPv4-mapped address ends in its dotted IPv4 address.
        QTest::newRow("5 mapped") << u"::ffff:c000:0201"_s << u"::ffff:192.0.2.1"_s;
        QTest::newRow("5 mapped, dotted") << u"0:0:0:0:0:FFFF:129.144.52.38"_s << u"::ffff:129.144.52.38"_s;
        QTest::newRow("mapped zero") << u"::ffff:0:0"_s << u"::ffff:0.0.0.0"_s;
        QTest::newRow("next to mapped stays hex") << u"::fffe:c000:201"_s << u"::fffe:c000:201"_s;
        QTest::newRow("1:ffff: is not mapped") << u"0:0:0:0:1:ffff:c000:201"_s << u"::1:ffff:c000:201"_s;
        // RFC 4291 §2.2's examples.
        QTest::newRow("4291 full") << u"ABCD:EF01:2345:6789:ABCD:EF01:2345:6789"_s
                                   << u"abcd:ef01:2345:6789:abcd:ef01:2345:6789"_s;
        QTest::newRow("4291 unicast") << u"2001:DB8:0:0:8:800:200C:417A"_s << u"2001:db8::8:800:200c:417a"_s;
        QTest::newRow("4291 multicast") << u"FF01:0:0:0:0:0:0:101"_s << u"ff01::101"_s;
        QTest::newRow("4291 loopback") << u"0:0:0:0:0:0:0:1"_s << u"::1"_s;
        QTest::newRow("4291 unspecified") << u"0:0:0:0:0:0:0:0"_s << u"::"_s;
        QTest::newRow("4291 dotted tail") << u"0:0:0:0:0:0:13.1.68.3"_s << u"::d01:4403"_s;
        QTest::newRow("4291 dotted tail compressed") << u"::13.1.68.3"_s << u"::d01:4403"_s;
        QTest::newRow("all ones") << u"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"_s
                                  << u"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"_s;
        QTest::newRow("trailing run") << u"1:0:0:0:0:0:0:0"_s << u"1::"_s;
        QTest::newRow("run of seven") << u"0:0:0:0:0:0:0:8"_s << u"::8"_s;
        QTest::newRow("full width") << u"２００１：ＤＢ８：：ａ"_s << u"2001:db8::a"_s;
        QTest::newRow("full-width dotted tail") << u"：：ｆｆｆｆ：１９２。０．２｡１"_s << u"::ffff:192.0.2.1"_s;
    }
    void canonical_text()
    {
        QFETCH(QString, written);
        QFETCH(QString, canonical);
        QCOMPARE(netcalc::ipv6::canonical_text(read_ok(written).address), canonical);
    }

    void values_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<Uint128>("address");
        QTest::addColumn<QString>("full");
        QTest::newRow("documentation") << u"2001:db8::1"_s << value(0x20010db800000000, 1)
                                       << u"2001:0db8:0000:0000:0000:0000:0000:0001"_s;
        QTest::newRow("dotted tail") << u"::ffff:192.0.2.1"_s << value(0, 0xffffc0000201)
                                     << u"0000:0000:0000:0000:0000:ffff:c000:0201"_s;
        QTest::newRow("all ones") << u"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"_s << ~Uint128(0)
                                  << u"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"_s;
        QTest::newRow("one group each side") << u"1::2"_s << value(0x0001000000000000, 2)
                                             << u"0001:0000:0000:0000:0000:0000:0000:0002"_s;
    }
    void values()
    {
        QFETCH(QString, written);
        QFETCH(Uint128, address);
        QFETCH(QString, full);
        QVERIFY(read_ok(written).address == address);
        QCOMPARE(netcalc::ipv6::full_text(address), full);
    }

    void bits_and_decimal()
    {
        const Uint128 address = read_ok(u"8000::1"_s).address;
        QCOMPARE(netcalc::ipv6::bits_text(address),
            u"1000000000000000 0000000000000000 0000000000000000 0000000000000000 "
            "0000000000000000 0000000000000000 0000000000000000 0000000000000001"_s);
        // 2^127 + 1.
        QCOMPARE(netcalc::address::decimal_text(address), u"170141183460469231731687303715884105729"_s);
    }

    void zone_and_length_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("length_given");
        QTest::newRow("no length") << u"2001:db8::1"_s << QString() << 64 << false;
        QTest::newRow("zone") << u"fe80::1%eth0"_s << u"eth0"_s << 64 << false;
        QTest::newRow("zone and length") << u"fe80::1%eth0/10"_s << u"eth0"_s << 10 << true;
        QTest::newRow("length 0") << u"::/0"_s << QString() << 0 << true;
        QTest::newRow("length 128") << u"::1/128"_s << QString() << 128 << true;
        // RFC 4291 §2.3's legal ways of writing 2001:db8:0:cd30::/60.
        QTest::newRow("prefix full") << u"2001:0DB8:0000:CD30:0000:0000:0000:0000/60"_s << QString() << 60 << true;
        QTest::newRow("prefix middle") << u"2001:0DB8::CD30:0:0:0:0/60"_s << QString() << 60 << true;
        QTest::newRow("prefix short") << u"2001:0DB8:0:CD30::/60"_s << QString() << 60 << true;
        QTest::newRow("full-width slash") << u"２００１：ｄｂ８：：／４８"_s << QString() << 48 << true;
        QTest::newRow("Windows zone number") << u"fe80::1%12"_s << u"12"_s << 64 << false;
    }
    void zone_and_length()
    {
        QFETCH(QString, written);
        QFETCH(QString, zone);
        QFETCH(int, length);
        QFETCH(bool, length_given);
        const AddressInput read = read_ok(written);
        QCOMPARE(read.zone, zone);
        QCOMPARE(read.length, length);
        QCOMPARE(read.length_given, length_given);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("reason");
        QTest::newRow("five digits") << u"2001:db8::12345"_s << u"多于 4 位十六进制数字"_s;
        QTest::newRow("two gaps") << u"2001::db8::1"_s << u"“::” 只能出现一次"_s;
        QTest::newRow("three colons") << u"2001:::1"_s << u"“::” 只能出现一次"_s;
        QTest::newRow("lone leading colon") << u":2001:db8::1"_s << u"开头不能是单个冒号"_s;
        QTest::newRow("lone trailing colon") << u"2001:db8::1:"_s << u"结尾不能是单个冒号"_s;
        QTest::newRow("lone colon, no gap") << u"1:2:3:4:5:6:7:"_s << u"结尾不能是单个冒号"_s;
        QTest::newRow("nine groups") << u"1:2:3:4:5:6:7:8:9"_s << u"多于 8 组"_s;
        QTest::newRow("gap with eight groups") << u"1:2:3:4::5:6:7:8"_s << u"有 “::” 时最多 7 组"_s;
        QTest::newRow("gap with eight, dotted") << u"1:2:3:4:5::6:1.2.3.4"_s << u"有 “::” 时最多 7 组"_s;
        QTest::newRow("seven groups, no gap") << u"1:2:3:4:5:6:7"_s << u"不足 8 组"_s;
        QTest::newRow("4291 too few groups") << u"2001:0DB8:0:CD3/60"_s << u"不足 8 组"_s;
        QTest::newRow("dotted in the middle") << u"::1.2.3.4:5"_s << u"只能在地址最后"_s;
        QTest::newRow("dotted before gap") << u"1.2.3.4::"_s << u"只能在地址最后"_s;
        QTest::newRow("dotted leading zero") << u"::ffff:01.2.3.4"_s << u"“01.2.3.4” 不是有效的点分地址"_s;
        QTest::newRow("dotted past 255") << u"::ffff:1.2.3.256"_s << u"不是有效的点分地址"_s;
        QTest::newRow("dotted three parts") << u"::ffff:1.2.3"_s << u"不是有效的点分地址"_s;
        QTest::newRow("empty zone") << u"fe80::1%"_s << u"为空"_s;
        QTest::newRow("empty zone, length") << u"fe80::1%/64"_s << u"为空"_s;
        QTest::newRow("length 129") << u"2001:db8::/129"_s << u"0 到 128"_s;
        QTest::newRow("empty length") << u"2001:db8::/"_s << u"0 到 128"_s;
        QTest::newRow("negative length") << u"2001:db8::/-1"_s << u"0 到 128"_s;
        QTest::newRow("not hex") << u"2001:db8::g"_s << u"“g” 不是十六进制数字"_s;
        QTest::newRow("IPv4 alone") << u"192.0.2.1"_s << u"不足 8 组"_s;
        QTest::newRow("empty") << QString() << u"不是 IPv6 地址"_s;
        QTest::newRow("only a zone") << u"%eth0"_s << u"不是 IPv6 地址"_s;
        QTest::newRow("lone colon") << u":"_s << u"开头不能是单个冒号"_s;
    }
    void refusals()
    {
        QFETCH(QString, written);
        QFETCH(QString, reason);
        const netcalc::notation::Parsed<AddressInput> read = netcalc::ipv6::read_address6(written);
        QVERIFY2(!read, qPrintable(written));
        const QString* wrong = &read.reason();
        // One line, quoting what was written, then why.
        QVERIFY2(wrong->startsWith(netcalc::notation::quoted_excerpt(written) + u"："_s), qPrintable(*wrong));
        QVERIFY2(wrong->contains(reason), qPrintable(*wrong));
        QVERIFY(!wrong->contains(u'\n'));
    }

    void network_and_counts_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("network");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("count");
        QTest::newRow("::/0") << u"::/0"_s << u"::"_s << u"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"_s
                              << u"340282366920938463463374607431768211456"_s;
        QTest::newRow("host bits kept") << u"2001:db8::1/64"_s << u"2001:db8::"_s << u"2001:db8::ffff:ffff:ffff:ffff"_s
                                        << u"18446744073709551616"_s;
        QTest::newRow("/47") << u"2001:db8:1:ffff::/47"_s << u"2001:db8::"_s << u"2001:db8:1:ffff:ffff:ffff:ffff:ffff"_s
                             << u"2417851639229258349412352"_s;
        QTest::newRow("/128") << u"::1/128"_s << u"::1"_s << u"::1"_s << u"1"_s;
    }
    void network_and_counts()
    {
        QFETCH(QString, written);
        QFETCH(QString, network);
        QFETCH(QString, last);
        QFETCH(QString, count);
        const AddressInput read = read_ok(written);
        QCOMPARE(netcalc::ipv6::canonical_text(netcalc::ipv6::network_of(read.address, read.length)), network);
        QCOMPARE(netcalc::ipv6::canonical_text(netcalc::ipv6::last_of(read.address, read.length)), last);
        QCOMPARE(netcalc::ipv6::address_count_text(read.length), count);
    }

    void count_of_64s()
    {
        QCOMPARE(netcalc::ipv6::count_of_64s_text(0), u"18446744073709551616"_s);
        QCOMPARE(netcalc::ipv6::count_of_64s_text(48), u"65536"_s);
        QCOMPARE(netcalc::ipv6::count_of_64s_text(64), u"1"_s);
    }
};

QTEST_GUILESS_MAIN(TestIpv6Reader)
#include "test_ipv6_reader.moc"
