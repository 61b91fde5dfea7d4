#include "core/address/uint128.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using netcalc::address::Uint128;

// Decimal texts of 128-bit values, checked against the published powers of
// two (2^64 and 2^128 as Python's int prints them).
class TestUint128 : public QObject
{
    Q_OBJECT

private slots:
    void powers_of_two_data()
    {
        QTest::addColumn<int>("exponent");
        QTest::addColumn<QString>("text");
        QTest::newRow("2^0") << 0 << u"1"_s;
        QTest::newRow("2^32") << 32 << u"4294967296"_s;
        QTest::newRow("2^64") << 64 << u"18446744073709551616"_s;
        QTest::newRow("2^127") << 127 << u"170141183460469231731687303715884105728"_s;
        QTest::newRow("2^128") << 128 << u"340282366920938463463374607431768211456"_s;
    }
    void powers_of_two()
    {
        QFETCH(int, exponent);
        QFETCH(QString, text);
        QCOMPARE(netcalc::address::power_of_two_text(exponent), text);
    }

    void decimal_round_trip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        QTest::newRow("zero") << u"0"_s << true;
        QTest::newRow("largest") << u"340282366920938463463374607431768211455"_s << true;
        QTest::newRow("one past the largest") << u"340282366920938463463374607431768211456"_s << false;
        QTest::newRow("forty digits") << u"1000000000000000000000000000000000000000"_s << false;
        QTest::newRow("sign") << u"+1"_s << false;
        QTest::newRow("empty") << QString() << false;
    }
    void decimal_round_trip()
    {
        QFETCH(QString, text);
        QFETCH(bool, fits);
        const std::optional<Uint128> value = netcalc::address::read_decimal(text);
        QCOMPARE(value.has_value(), fits);
        if (fits)
            QCOMPARE(netcalc::address::decimal_text(*value), text);
    }

    void leading_ones()
    {
        QVERIFY(netcalc::address::leading_ones(0) == 0);
        QVERIFY(netcalc::address::leading_ones(128) == ~Uint128(0));
        QVERIFY(netcalc::address::leading_ones(64) == ~Uint128(0) << 64);
    }
};

QTEST_GUILESS_MAIN(TestUint128)
#include "test_uint128.moc"
