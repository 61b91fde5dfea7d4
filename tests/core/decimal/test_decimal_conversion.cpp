#include "core/decimal/decimal_conversion.h"
#include "tests/support/test_locale.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestDecimalConversion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void dotted_to_decimal_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("expected");

        QTest::newRow("window defaults") << u"172"_s << u"16"_s << u"128"_s << u"14"_s << u"2886762510"_s;
        QTest::newRow("63.86.208.123") << u"63"_s << u"86"_s << u"208"_s << u"123"_s << u"1062654075"_s;
        QTest::newRow("all ones") << u"255"_s << u"255"_s << u"255"_s << u"255"_s << u"4294967295"_s;
        QTest::newRow("place values") << u"1"_s << u"2"_s << u"3"_s << u"4"_s << u"16909060"_s;
        QTest::newRow("octet above 255") << u"300"_s << u"0"_s << u"0"_s << u"1"_s << u"5033164801"_s;
        QTest::newRow("negative octet") << u"-1"_s << u"0"_s << u"0"_s << u"0"_s << u"-16777216"_s;
        QTest::newRow("fraction kept") << u"0"_s << u"0"_s << u"0"_s << u"1.5"_s << u"1.5"_s;
        QTest::newRow("four empty boxes") << u""_s << u""_s << u""_s << u""_s << u"0"_s;
        QTest::newRow("letter counts as 0") << u"x"_s << u"0"_s << u"1"_s << u"0"_s << u"256"_s;
        QTest::newRow("octets read by their leading number")
            << u"10abc"_s << u" 0"_s << u"0"_s << u"017"_s << u"167772177"_s;

        // Beyond the address range, down to a double's limits.
        QTest::newRow("sixteen digits in exponent form")
            << u"1000000000"_s << u"0"_s << u"0"_s << u"0"_s << u"1.6777216E+16"_s;
        QTest::newRow("largest finite first octet")
            << u"1e301"_s << u"0"_s << u"0"_s << u"0"_s << u"1.6777216E+308"_s;
        QTest::newRow("product overflows") << u"1e302"_s << u"0"_s << u"0"_s << u"0"_s << u"溢出"_s;
        QTest::newRow("octet beyond a double") << u"0"_s << u"0"_s << u"0"_s << u"1e999"_s << u"溢出"_s;
        QTest::newRow("ten thousand digits")
            << QString(10000, u'9') << u"0"_s << u"0"_s << u"0"_s << u"溢出"_s;
        QTest::newRow("opposite infinities") << u"1e999"_s << u"0"_s << u"0"_s << u"-1e999"_s << u"溢出"_s;
        QTest::newRow("inf and nan are no numbers") << u"inf"_s << u"nan"_s << u"-inf"_s << u"7"_s << u"7"_s;
    }

    void dotted_to_decimal()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QString, d);
        QFETCH(QString, expected);
        QCOMPARE(netcalc::decimal::dotted_to_decimal(a, b, c, d), expected);
    }

    void decimal_to_dotted_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("expected");

        QTest::newRow("window default") << u"1062654075"_s << u"63.86.208.123"_s;
        QTest::newRow("172.16.128.14") << u"2886762510"_s << u"172.16.128.14"_s;
        QTest::newRow("all ones") << u"4294967295"_s << u"255.255.255.255"_s;
        QTest::newRow("first place value") << u"16777216"_s << u"1.0.0.0"_s;
        QTest::newRow("first part not wrapped") << u"4294967296"_s << u"256.0.0.0"_s;
        QTest::newRow("ten billion") << u"10000000000"_s << u"596.11.228.0"_s;
        QTest::newRow("negative floors the first part") << u"-1"_s << u"-1.255.255.255"_s;
        QTest::newRow("first place value below zero") << u"-16777216"_s << u"-1.0.0.0"_s;
        // Truncating would give -1 here: the quotient lies between -2 and -1.
        QTest::newRow("just below -16777216 floors to -2") << u"-16777217"_s << u"-2.255.255.255"_s;
        QTest::newRow("zero") << u"0"_s << u"0.0.0.0"_s;
        QTest::newRow("empty") << u""_s << u"0.0.0.0"_s;
        QTest::newRow("no number") << u"abc"_s << u"0.0.0.0"_s;
        QTest::newRow("half rounds up to even") << u"1.5"_s << u"0.0.0.2"_s;
        QTest::newRow("half rounds down to even") << u"2.5"_s << u"0.0.0.2"_s;
        QTest::newRow("below half") << u"3.49"_s << u"0.0.0.3"_s;
        QTest::newRow("last part reaches 256") << u"255.5"_s << u"0.0.0.256"_s;
        QTest::newRow("fraction after the third part") << u"256.5"_s << u"0.0.1.0"_s;
        QTest::newRow("negative half rounds its last part to 256") << u"-0.5"_s << u"-1.255.255.256"_s;

        // Beyond the address range, down to a double's limits.
        QTest::newRow("huge first part in exponent form") << u"1e300"_s << u"5.96046447753906E+292.0.0.0"_s;
        QTest::newRow("tiny negative leaves the top of the remainder") << u"-1e-300"_s << u"-1.256.0.0"_s;
        QTest::newRow("negative too tiny to divide still floors to -1") << u"-2e-317"_s << u"-1.256.0.0"_s;
        QTest::newRow("beyond a double") << u"1e999"_s << u"溢出"_s;
        QTest::newRow("negative beyond a double") << u"-1e999"_s << u"溢出"_s;
        QTest::newRow("ten thousand digits") << QString(10000, u'9') << u"溢出"_s;
        QTest::newRow("inf is no number") << u"inf"_s << u"0.0.0.0"_s;
        QTest::newRow("nan is no number") << u"nan"_s << u"0.0.0.0"_s;
    }

    void decimal_to_dotted()
    {
        QFETCH(QString, number);
        QFETCH(QString, expected);
        QCOMPARE(netcalc::decimal::decimal_to_dotted(number), expected);
    }

    // Whole octets 0..255 survive the way there and back. The quads are
    // spread over the whole range, corners included.
    void round_trip_of_whole_quads()
    {
        for (int i = 0; i < 400; ++i) {
            const int octets[4]
                = {(i * 97) % 256, (i * 53 + 255) % 256, (i * 211 + 1) % 256, (i * i * 7 + i) % 256};
            const QString dotted
                = u"%1.%2.%3.%4"_s.arg(octets[0]).arg(octets[1]).arg(octets[2]).arg(octets[3]);
            const QString decimal = netcalc::decimal::dotted_to_decimal(QString::number(octets[0]),
                QString::number(octets[1]), QString::number(octets[2]), QString::number(octets[3]));
            QCOMPARE(netcalc::decimal::decimal_to_dotted(decimal), dotted);
        }
        for (const QString& corner :
            {u"0.0.0.0"_s, u"255.255.255.255"_s, u"255.0.0.255"_s, u"0.255.255.0"_s, u"128.0.0.1"_s}) {
            const QStringList octets = corner.split(u'.');
            QCOMPARE(
                netcalc::decimal::decimal_to_dotted(netcalc::decimal::dotted_to_decimal(octets[0], octets[1], octets[2], octets[3])),
                corner);
        }
    }
};

QTEST_GUILESS_MAIN(TestDecimalConversion)
#include "test_decimal_conversion.moc"
