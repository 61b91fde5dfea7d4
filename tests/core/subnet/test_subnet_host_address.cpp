#include "core/subnet/address_class.h"
#include "core/subnet/host_octet.h"
#include "tests/support/test_locale.h"

#include <QTest>
#include <limits>

using namespace Qt::Literals::StringLiterals;

class TestSubnetHostAddress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void class_of_the_first_octet_data()
    {
        QTest::addColumn<double>("octet");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("class_octets");
        QTest::addColumn<int>("mask_length");
        const double infinity = std::numeric_limits<double>::infinity();
        QTest::newRow("0") << 0.0 << u"A 类地址"_s << 1 << 8;
        QTest::newRow("126.9") << 126.9 << u"A 类地址"_s << 1 << 8;
        QTest::newRow("negative paste") << -40000.0 << u"A 类地址"_s << 1 << 8;
        QTest::newRow("minus infinity") << -infinity << u"A 类地址"_s << 1 << 8;
        QTest::newRow("127") << 127.0 << u"回环地址"_s << 2 << 16;
        QTest::newRow("127.5") << 127.5 << u"B 类地址"_s << 2 << 16;
        QTest::newRow("191") << 191.0 << u"B 类地址"_s << 2 << 16;
        QTest::newRow("192") << 192.0 << u"C 类地址"_s << 3 << 24;
        QTest::newRow("223.9") << 223.9 << u"C 类地址"_s << 3 << 24;
        QTest::newRow("224") << 224.0 << u"无效的 IP 地址"_s << 3 << 24;
        QTest::newRow("255") << 255.0 << u"无效的 IP 地址"_s << 3 << 24;
    }

    void class_of_the_first_octet()
    {
        QFETCH(double, octet);
        QFETCH(QString, caption);
        QFETCH(int, class_octets);
        QFETCH(int, mask_length);
        const netcalc::subnet::AddressClass found = netcalc::subnet::address_class(octet);
        QCOMPARE(found.caption, caption);
        QCOMPARE(int(found.class_octets), class_octets);
        QCOMPARE(int(found.default_mask_length), mask_length);
    }

    void bits_of_a_box_text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("clamped");
        QTest::addColumn<QString>("bits");
        QTest::newRow("empty is 0") << QString() << false << u"00000000"_s;
        QTest::newRow("leading zeros") << u"007"_s << false << u"00000111"_s;
        QTest::newRow("255") << u"255"_s << false << u"11111111"_s;
        QTest::newRow("256 is clamped") << u"256"_s << true << u"00000001"_s;
        // Just above 255 without being a whole number: compared unrounded.
        QTest::newRow("255.5 is clamped") << u"255.5"_s << true << u"00000001"_s;
        QTest::newRow("255.4 is clamped") << u"255.4"_s << true << u"11111111"_s;
        QTest::newRow("half rounds to even") << u"2.5"_s << false << u"00000010"_s;
        QTest::newRow("other half rounds up") << u"3.5"_s << false << u"00000100"_s;
        QTest::newRow("letters read as 0") << u"abc"_s << false << u"00000000"_s;
        QTest::newRow("leading number counts") << u"12abc"_s << false << u"00001100"_s;
        QTest::newRow("-5") << u"-5"_s << false << u"11111011"_s;
        QTest::newRow("-32768 fits") << u"-32768"_s << false << u"10000000"_s;
        QTest::newRow("-32768.5 rounds to even") << u"-32768.5"_s << false << u"10000000"_s;
        QTest::newRow("-40000 counts as -32768") << u"-40000"_s << false << u"10000000"_s;
        QTest::newRow("-1e999 counts as -32768") << u"-1e999"_s << false << u"10000000"_s;
        QTest::newRow("1e999 is clamped") << u"1e999"_s << true << u"01111111"_s;
        QTest::newRow("ten thousand digits are clamped") << QString(10000, u'9') << true << u"01111111"_s;
    }

    void bits_of_a_box_text()
    {
        QFETCH(QString, text);
        QFETCH(bool, clamped);
        QFETCH(QString, bits);
        QCOMPARE(netcalc::subnet::exceeds_octet(text), clamped);
        // A clamped box shows "255"; its own text never reaches the bits,
        // but converting it must stay defined all the same.
        QCOMPARE(netcalc::subnet::host_octet_bits(text), bits);
    }
};

QTEST_GUILESS_MAIN(TestSubnetHostAddress)
#include "test_subnet_host_address.moc"
