#include "core/notation/number_text.h"
#include "tests/support/test_locale.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    // Digits only, as many as the reader allows: no sign, no blank, no
    // full-width digit (folding is the caller's), leading zeros counted.
    void read_digits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("most_digits");
        QTest::addColumn<qint64>("expected"); // -1: none

        QTest::newRow("empty") << u""_s << 3 << qint64(-1);
        QTest::newRow("zero") << u"0"_s << 3 << qint64(0);
        QTest::newRow("as many digits as allowed") << u"128"_s << 3 << qint64(128);
        QTest::newRow("a leading zero is a digit too") << u"0128"_s << 3 << qint64(-1);
        QTest::newRow("leading zeros within the count") << u"007"_s << 3 << qint64(7);
        QTest::newRow("sign") << u"+5"_s << 3 << qint64(-1);
        QTest::newRow("blank") << u"5 "_s << 3 << qint64(-1);
        QTest::newRow("letter after digits") << u"12a"_s << 3 << qint64(-1);
        QTest::newRow("full-width digit") << u"１"_s << 3 << qint64(-1);
        QTest::newRow("eighteen digits") << u"999999999999999999"_s << 18 << qint64(999999999999999999);
    }

    void read_digits()
    {
        QFETCH(QString, text);
        QFETCH(int, most_digits);
        QFETCH(qint64, expected);
        const std::optional<quint64> value = netcalc::notation::read_digits(text, most_digits);
        QCOMPARE(value.has_value(), expected >= 0);
        if (value)
            QCOMPARE(qint64(*value), expected);
    }

    void numeric_value_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");

        QTest::newRow("empty") << u""_s << 0.0;
        QTest::newRow("digits") << u"172"_s << 172.0;
        QTest::newRow("leading zeros") << u"017"_s << 17.0;
        QTest::newRow("trailing letters") << u"17abc"_s << 17.0;
        QTest::newRow("letters only") << u"abc"_s << 0.0;
        QTest::newRow("negative") << u"-5"_s << -5.0;
        QTest::newRow("plus sign") << u"+5"_s << 5.0;
        QTest::newRow("fraction") << u"1.5"_s << 1.5;
        QTest::newRow("fraction only") << u".5"_s << 0.5;
        QTest::newRow("dot alone") << u"."_s << 0.0;
        QTest::newRow("sign alone") << u"-"_s << 0.0;
        QTest::newRow("leading blanks") << u"  42"_s << 42.0;
        QTest::newRow("blank inside ends the number") << u"4 2"_s << 4.0;
        QTest::newRow("dotted quad reads its first octet") << u"255.5.1"_s << 255.5;
        QTest::newRow("exponent") << u"1e3"_s << 1000.0;
        QTest::newRow("negative exponent") << u"25E-1"_s << 2.5;
        QTest::newRow("dangling exponent") << u"5e"_s << 5.0;
        QTest::newRow("dangling exponent sign") << u"5e+"_s << 5.0;
        QTest::newRow("inf is no number") << u"inf"_s << 0.0;
        QTest::newRow("nan is no number") << u"nan"_s << 0.0;
        QTest::newRow("full-width digits are no number") << u"１２"_s << 0.0;
        QTest::newRow("underflow") << u"1e-999"_s << 0.0;
        QTest::newRow("long fraction underflow") << (u"0."_s + QString(400, u'0') + u"1"_s) << 0.0;
    }

    void numeric_value()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(netcalc::notation::numeric_value(text), expected);
    }

    void numeric_value_overflows_to_infinity_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("exponent") << u"1e999"_s << inf;
        QTest::newRow("negative exponent form") << u"-1e999"_s << -inf;
        QTest::newRow("ten thousand digits") << QString(10000, u'9') << inf;
    }

    void numeric_value_overflows_to_infinity()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(netcalc::notation::numeric_value(text), expected);
    }

    void decimal_text_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");

        QTest::newRow("zero") << 0.0 << u"0"_s;
        QTest::newRow("negative zero") << -0.0 << u"0"_s;
        QTest::newRow("whole") << 2886762510.0 << u"2886762510"_s;
        QTest::newRow("negative") << -16777216.0 << u"-16777216"_s;
        QTest::newRow("fraction") << 1.5 << u"1.5"_s;
        QTest::newRow("sum with binary noise") << (0.1 + 0.2) << u"0.3"_s;
        QTest::newRow("largest whole in full") << 999999999999999.0 << u"999999999999999"_s;
        QTest::newRow("exponent form above 15 digits") << 1e15 << u"1E+15"_s;
        QTest::newRow("rounded to 15 digits") << 123456789012345678.0 << u"1.23456789012346E+17"_s;
        QTest::newRow("largest double reads back")
            << std::numeric_limits<double>::max() << u"1.79769313486231E+308"_s;
        QTest::newRow("most negative double reads back")
            << std::numeric_limits<double>::lowest() << u"-1.79769313486231E+308"_s;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << u"溢出"_s;
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << u"溢出"_s;
    }

    void decimal_text()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(netcalc::notation::decimal_text(value), expected);
    }
};

QTEST_GUILESS_MAIN(TestNumberText)
#include "test_number_text.moc"
