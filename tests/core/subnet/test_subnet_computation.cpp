#include "core/notation/ip_routines.h"
#include "core/subnet/subnet_computation.h"
#include "tests/support/test_locale.h"

#include <QStringList>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using netcalc::subnet::compute_subnet;
using netcalc::subnet::SubnetDisplay;

namespace {

// The host bit strings the window shows under the octets of a dotted quad.
QStringList bits_of(const QString& dotted)
{
    QStringList bits;
    for (const QString& octet : dotted.split(u'.'))
        bits.append(netcalc::notation::octet_to_bits(qint16(octet.toInt())));
    return bits;
}

const QStringList no_octet_typed{QString(), QString(), QString(), QString()};

std::array<QString, 4> as_array(const QStringList& list)
{
    return {list.value(0), list.value(1), list.value(2), list.value(3)};
}

} // namespace

class TestSubnetComputation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void figures_data()
    {
        QTest::addColumn<int>("mask_length");
        QTest::addColumn<int>("class_octets");
        QTest::addColumn<QStringList>("host");
        QTest::addColumn<QString>("subnet_mask");
        QTest::addColumn<QStringList>("info"); // lbl_info(0), (1), (2), (3)
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QString>("network");
        QTest::addColumn<QString>("broadcast");
        QTest::addColumn<QString>("host_range");

        // Empty host boxes count as zeros in the network but as ones in the
        // subnet field.
        QTest::newRow("window just loaded")
            << 16 << 1 << no_octet_typed << u"255.255.0.0"_s
            << QStringList{u"8"_s, u"256"_s, u"65534"_s, u"16"_s} << u"无效子网 - 全为1"_s << u"0.0.0.0"_s
            << u"0.0.255.255"_s << u"0.0.0.1  到 0.0.255.254"_s;
        QTest::newRow("192.168.10.77/26")
            << 26 << 3 << bits_of(u"192.168.10.77"_s) << u"255.255.255.192"_s
            << QStringList{u"2"_s, u"4"_s, u"62"_s, u"6"_s} << u"Subnetting"_s << u"192.168.10.64"_s
            << u"192.168.10.127"_s << u"192.168.10.65  到 192.168.10.126"_s;
        QTest::newRow("subnet field all zeros")
            << 16 << 1 << bits_of(u"10.0.0.0"_s) << u"255.255.0.0"_s
            << QStringList{u"8"_s, u"256"_s, u"65534"_s, u"16"_s} << u"警告!子网 - 全为0"_s << u"10.0.0.0"_s
            << u"10.0.255.255"_s << u"10.0.0.1  到 10.0.255.254"_s;
        QTest::newRow("subnet field all ones")
            << 16 << 1 << bits_of(u"10.255.0.0"_s) << u"255.255.0.0"_s
            << QStringList{u"8"_s, u"256"_s, u"65534"_s, u"16"_s} << u"无效子网 - 全为1"_s << u"10.255.0.0"_s
            << u"10.255.255.255"_s << u"10.255.0.1  到 10.255.255.254"_s;
        QTest::newRow("one subnet bit set is all ones")
            << 25 << 3 << bits_of(u"192.168.1.200"_s) << u"255.255.255.128"_s
            << QStringList{u"1"_s, u"2"_s, u"126"_s, u"7"_s} << u"无效子网 - 全为1"_s << u"192.168.1.128"_s
            << u"192.168.1.255"_s << u"192.168.1.129  到 192.168.1.254"_s;
        QTest::newRow("classful mask, no subnet field")
            << 24 << 3 << bits_of(u"200.1.1.1"_s) << u"255.255.255.0"_s
            << QStringList{u"0"_s, u"1"_s, u"254"_s, u"8"_s} << u"Subnetting"_s << u"200.1.1.0"_s
            << u"200.1.1.255"_s << u"200.1.1.1  到 200.1.1.254"_s;
        QTest::newRow("supernetting")
            << 12 << 2 << bits_of(u"172.16.5.9"_s) << u"255.240.0.0"_s
            << QStringList{QString(), QString(), QString(), QString()} << u"Supernetting"_s << u"172.16.0.0"_s
            << u"172.31.255.255"_s << u"172.16.0.1  到 172.31.255.254"_s;
        QTest::newRow("shortest mask")
            << 1 << 1 << bits_of(u"1.2.3.4"_s) << u"128.0.0.0"_s
            << QStringList{QString(), QString(), QString(), QString()} << u"Supernetting"_s << u"0.0.0.0"_s
            << u"127.255.255.255"_s << u"0.0.0.1  到 127.255.255.254"_s;
        QTest::newRow("/30 keeps network and broadcast out")
            << 30 << 3 << bits_of(u"192.168.1.77"_s) << u"255.255.255.252"_s
            << QStringList{u"6"_s, u"64"_s, u"2"_s, u"2"_s} << u"Subnetting"_s << u"192.168.1.76"_s
            << u"192.168.1.79"_s << u"192.168.1.77  到 192.168.1.78"_s;
        // A /31 link has two hosts, a /32 one: the range stays inside.
        QTest::newRow("/31 odd address")
            << 31 << 3 << bits_of(u"192.168.1.3"_s) << u"255.255.255.254"_s
            << QStringList{u"7"_s, u"128"_s, u"2"_s, u"1"_s} << u"Subnetting"_s << u"192.168.1.2"_s
            << u"192.168.1.3"_s << u"192.168.1.2  到 192.168.1.3"_s;
        QTest::newRow("/31 even address")
            << 31 << 3 << bits_of(u"192.168.1.4"_s) << u"255.255.255.254"_s
            << QStringList{u"7"_s, u"128"_s, u"2"_s, u"1"_s} << u"Subnetting"_s << u"192.168.1.4"_s
            << u"192.168.1.5"_s << u"192.168.1.4  到 192.168.1.5"_s;
        QTest::newRow("/32 odd address")
            << 32 << 1 << bits_of(u"10.0.0.5"_s) << u"255.255.255.255"_s
            << QStringList{u"24"_s, u"16777216"_s, u"1"_s, u"0"_s} << u"Subnetting"_s << u"10.0.0.5"_s
            << u"10.0.0.5"_s << u"10.0.0.5  到 10.0.0.5"_s;
        QTest::newRow("/32 even address")
            << 32 << 1 << bits_of(u"10.0.0.4"_s) << u"255.255.255.255"_s
            << QStringList{u"24"_s, u"16777216"_s, u"1"_s, u"0"_s} << u"Subnetting"_s << u"10.0.0.4"_s
            << u"10.0.0.4"_s << u"10.0.0.4  到 10.0.0.4"_s;
        // A short box reads as zeros in the network but its missing
        // positions are ones in the subnet field, so the field is mixed.
        QTest::newRow("short host bit strings")
            << 16 << 1 << QStringList{u" 101 "_s, u"0000"_s, QString(), QString()} << u"255.255.0.0"_s
            << QStringList{u"8"_s, u"256"_s, u"65534"_s, u"16"_s} << u"Subnetting"_s << u"160.0.0.0"_s
            << u"160.0.255.255"_s << u"160.0.0.1  到 160.0.255.254"_s;
    }

    void figures()
    {
        QFETCH(int, mask_length);
        QFETCH(int, class_octets);
        QFETCH(QStringList, host);
        QFETCH(QString, subnet_mask);
        QFETCH(QStringList, info);
        QFETCH(QString, remark);
        QFETCH(QString, network);
        QFETCH(QString, broadcast);
        QFETCH(QString, host_range);

        const SubnetDisplay shown = compute_subnet(qint16(mask_length), qint16(class_octets), as_array(host));
        QCOMPARE(shown.mask_length, QString::number(mask_length));
        QCOMPARE(shown.subnet_mask, subnet_mask);
        QCOMPARE(
            (QStringList{shown.subnet_bits, shown.subnet_count, shown.host_count, shown.host_bits}), info);
        QCOMPARE(shown.supernetting, remark == u"Supernetting");
        QCOMPARE(shown.shown_remark(), remark);
        QCOMPARE(shown.network, network);
        QCOMPARE(shown.broadcast, broadcast);
        QCOMPARE(shown.host_range, host_range);
    }

    void bit_strings_of_a_subnet()
    {
        const SubnetDisplay shown = compute_subnet(26, 3, as_array(bits_of(u"192.168.10.77"_s)));
        const std::array<QString, 4> mask{u"11111111"_s, u"11111111"_s, u"11111111"_s, u"11000000"_s};
        const std::array<QString, 4> network{u"11000000"_s, u"10101000"_s, u"00001010"_s, u"01000000"_s};
        const std::array<QString, 4> broadcast{u"11000000"_s, u"10101000"_s, u"00001010"_s, u"01111111"_s};
        QCOMPARE(shown.mask_octets, mask);
        QCOMPARE(shown.network_octets, network);
        QCOMPARE(shown.broadcast_octets, broadcast);
        // "Subnetting" is written first, the field check keeps it.
        QCOMPARE(shown.remark, u"Subnetting"_s);
        QVERIFY(!shown.field_warning);
    }

    void a_warning_follows_the_subnetting_remark()
    {
        const SubnetDisplay shown = compute_subnet(16, 1, as_array(bits_of(u"10.0.0.0"_s)));
        QCOMPARE(shown.remark, u"Subnetting"_s);
        QCOMPARE(shown.field_warning, std::optional<QString>(u"警告!子网 - 全为0"_s));
    }
};

QTEST_GUILESS_MAIN(TestSubnetComputation)
#include "test_subnet_computation.moc"
