#include "core/notation/ip_routines.h"
#include "tests/support/test_locale.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestIpRoutines : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void bits_to_value_data()
    {
        QTest::addColumn<QString>("bits");
        QTest::addColumn<int>("expected");

        QTest::newRow("empty") << u""_s << 0;
        QTest::newRow("blanks only") << u"   "_s << 0;
        QTest::newRow("eight ones") << u"11111111"_s << 255;
        QTest::newRow("nine ones read as eight") << u"111111111"_s << 255;
        QTest::newRow("ninth character ignored") << u"000000011"_s << 1;
        QTest::newRow("short text is a number of its own length") << u"101"_s << 5;
        QTest::newRow("other characters are zero bits") << u"1x1"_s << 5;
        QTest::newRow("blanks at both ends") << u" 1010 "_s << 10;
        QTest::newRow("inner blank is a zero bit") << u"1 1"_s << 5;
        QTest::newRow("tab is not a blank") << u"\t1"_s << 1;
        QTest::newRow("msb first") << u"10000000"_s << 128;
        QTest::newRow("octet 172") << u"10101100"_s << 172;
    }

    void bits_to_value()
    {
        QFETCH(QString, bits);
        QFETCH(int, expected);
        QCOMPARE(netcalc::notation::bits_to_value(bits), qint16(expected));
    }

    void octet_to_bits_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");

        QTest::newRow("0") << 0 << u"00000000"_s;
        QTest::newRow("5") << 5 << u"00000101"_s;
        QTest::newRow("15, one hex digit") << 15 << u"00001111"_s;
        QTest::newRow("16, two hex digits") << 16 << u"00010000"_s;
        QTest::newRow("172") << 172 << u"10101100"_s;
        QTest::newRow("255") << 255 << u"11111111"_s;
        QTest::newRow("256 wraps by 255") << 256 << u"00000001"_s;
        QTest::newRow("300 wraps by 255") << 300 << u"00101101"_s;
        QTest::newRow("510 wraps to 0") << 510 << u"00000000"_s;
        QTest::newRow("32767") << 32767 << u"01111111"_s;
        QTest::newRow("-1") << -1 << u"11111111"_s;
        QTest::newRow("-5 first and last digit of FFFB") << -5 << u"11111011"_s;
        QTest::newRow("-256") << -256 << u"11110000"_s;
        QTest::newRow("-32768 is 8000") << -32768 << u"10000000"_s;
    }

    void octet_to_bits()
    {
        QFETCH(int, value);
        QFETCH(QString, expected);
        QCOMPARE(netcalc::notation::octet_to_bits(qint16(value)), expected);
    }

    // Every octet gives its own base-2 form, and reading it back gives the
    // octet again.
    void octet_to_bits_round_trips_every_octet()
    {
        for (int value = 0; value <= 255; ++value) {
            const QString bits = netcalc::notation::octet_to_bits(qint16(value));
            QCOMPARE(bits, u"%1"_s.arg(value, 8, 2, QChar(u'0')));
            QCOMPARE(netcalc::notation::bits_to_value(bits), qint16(value));
        }
    }

    void hex_digit_to_bits_data()
    {
        QTest::addColumn<QString>("digit");
        QTest::addColumn<QString>("expected");

        QTest::newRow("0") << u"0"_s << u"0000"_s;
        QTest::newRow("9") << u"9"_s << u"1001"_s;
        QTest::newRow("A") << u"A"_s << u"1010"_s;
        QTest::newRow("F") << u"F"_s << u"1111"_s;
        QTest::newRow("lower case is no key") << u"a"_s << QString();
        QTest::newRow("G is no key") << u"G"_s << QString();
        QTest::newRow("sign is no key") << u"-"_s << QString();
        QTest::newRow("last character counts") << u"1F"_s << u"1111"_s;
        QTest::newRow("blanks around") << u" 7 "_s << u"0111"_s;
        QTest::newRow("empty") << u""_s << QString();
        QTest::newRow("blanks only") << u"  "_s << QString();
        QTest::newRow("full-width digit is no key") << u"７"_s << QString();
    }

    void hex_digit_to_bits()
    {
        QFETCH(QString, digit);
        QFETCH(QString, expected);
        QCOMPARE(netcalc::notation::hex_digit_to_bits(digit), expected);
    }

    void mask_length_to_dotted_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("expected");

        QTest::newRow("0") << 0 << u"0.0.0.0"_s;
        QTest::newRow("1") << 1 << u"128.0.0.0"_s;
        QTest::newRow("8") << 8 << u"255.0.0.0"_s;
        QTest::newRow("9") << 9 << u"255.128.0.0"_s;
        QTest::newRow("16") << 16 << u"255.255.0.0"_s;
        QTest::newRow("20") << 20 << u"255.255.240.0"_s;
        QTest::newRow("23") << 23 << u"255.255.254.0"_s;
        QTest::newRow("24") << 24 << u"255.255.255.0"_s;
        QTest::newRow("25") << 25 << u"255.255.255.128"_s;
        QTest::newRow("30") << 30 << u"255.255.255.252"_s;
        QTest::newRow("32") << 32 << u"255.255.255.255"_s;
    }

    void mask_length_to_dotted()
    {
        QFETCH(int, length);
        QFETCH(QString, expected);
        const std::optional<QString> mask = netcalc::notation::mask_length_to_dotted(qint16(length));
        QVERIFY(mask.has_value());
        QCOMPARE(*mask, expected);
    }

    void mask_length_to_dotted_rejects_out_of_range_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("-1") << -1;
        QTest::newRow("33") << 33;
        QTest::newRow("most negative") << -32768;
        QTest::newRow("largest") << 32767;
    }

    void mask_length_to_dotted_rejects_out_of_range()
    {
        QFETCH(int, length);
        QVERIFY(!netcalc::notation::mask_length_to_dotted(qint16(length)).has_value());
    }

    void bits_to_dotted_data()
    {
        QTest::addColumn<QString>("bits");
        QTest::addColumn<QString>("expected");

        QTest::newRow("172.16.128.14") << u"10101100000100001000000000001110"_s << u"172.16.128.14"_s;
        QTest::newRow("thirty-two ones") << QString(32, u'1') << u"255.255.255.255"_s;
        QTest::newRow("twenty ones, short third slice") << QString(20, u'1') << u"255.255.15.0"_s;
        QTest::newRow("empty") << u""_s << u"0.0.0.0"_s;
        QTest::newRow("forty characters use the first 32")
            << (QString(32, u'0') + QString(8, u'1')) << u"0.0.0.0"_s;
        QTest::newRow("blanks at both ends") << (u"  "_s + QString(31, u'0') + u"1  "_s) << u"0.0.0.1"_s;
    }

    void bits_to_dotted()
    {
        QFETCH(QString, bits);
        QFETCH(QString, expected);
        QCOMPARE(netcalc::notation::bits_to_dotted(bits), expected);
    }
};

QTEST_GUILESS_MAIN(TestIpRoutines)
#include "test_ip_routines.moc"
