#include "core/mask_checker/range_rule.h"
#include "tests/support/test_locale.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestRangeRule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void apply_range_rule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("rewrite");

        QTest::newRow("1 is the lowest kept") << u"1"_s << 1.0 << false;
        QTest::newRow("255 is kept") << u"255"_s << 255.0 << false;
        QTest::newRow("leading zero kept as typed") << u"017"_s << 17.0 << false;
        QTest::newRow("trailing letters kept") << u"17abc"_s << 17.0 << false;
        QTest::newRow("fraction survives") << u"1.5"_s << 1.5 << false;
        QTest::newRow("exponent") << u"1e2"_s << 100.0 << false;
        // The range is judged on the rounded octet, the value goes on whole.
        QTest::newRow("255.4 counts as octet 255") << u"255.4"_s << 255.4 << false;
        QTest::newRow("0.999 counts as octet 1") << u"0.999"_s << 0.999 << false;
        QTest::newRow("0.51 counts as octet 1") << u"0.51"_s << 0.51 << false;

        QTest::newRow("empty") << u""_s << 0.0 << true;
        QTest::newRow("0 is rewritten too") << u"0"_s << 0.0 << true;
        QTest::newRow("00") << u"00"_s << 0.0 << true;
        QTest::newRow("letters only") << u"abc"_s << 0.0 << true;
        QTest::newRow("negative") << u"-5"_s << 0.0 << true;
        QTest::newRow("0.5 rounds to even 0") << u"0.5"_s << 0.0 << true;
        QTest::newRow("255.5 rounds to 256") << u"255.5"_s << 0.0 << true;
        QTest::newRow("256") << u"256"_s << 0.0 << true;
        QTest::newRow("beyond a double") << u"1e999"_s << 0.0 << true;
        QTest::newRow("negative beyond a double") << u"-1e999"_s << 0.0 << true;
    }

    void apply_range_rule()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(bool, rewrite);
        const netcalc::mask_checker::CheckedOctet checked = netcalc::mask_checker::apply_range_rule(text);
        QCOMPARE(checked.value, value);
        QCOMPARE(checked.rewrite, rewrite);
    }
};

QTEST_GUILESS_MAIN(TestRangeRule)
#include "test_range_rule.moc"
