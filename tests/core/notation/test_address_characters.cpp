#include "core/notation/address_characters.h"
#include "tests/support/test_locale.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestAddressCharacters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void folding_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("folded");
        QTest::newRow("ASCII unchanged") << u"192.168.1.1/24"_s << u"192.168.1.1/24"_s;
        QTest::newRow("full-width digits")
            << u"\uFF10\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16\uFF17\uFF18\uFF19"_s << u"0123456789"_s;
        QTest::newRow("ideographic full stop") << u"192\u3002168"_s << u"192.168"_s;
        QTest::newRow("full-width full stop") << u"10\uFF0E1"_s << u"10.1"_s;
        QTest::newRow("half-width ideographic full stop") << u"10\uFF611"_s << u"10.1"_s;
        QTest::newRow("neighbours of the digits kept")
            << u"\uFF0F\uFF1A\u3001"_s << u"\uFF0F\uFF1A\u3001"_s; // ／ ： 、
        QTest::newRow("letters and Chinese kept") << u"a\u5B50Z"_s << u"a\u5B50Z"_s;
        QTest::newRow("empty") << QString() << QString();
    }

    void folding()
    {
        QFETCH(QString, typed);
        QFETCH(QString, folded);
        QCOMPARE(netcalc::notation::folded_address_text(typed), folded);
    }

    void full_stops_data()
    {
        QTest::addColumn<QChar>("c");
        QTest::addColumn<bool>("full_stop");
        QTest::newRow("ASCII") << QChar(u'.') << true;
        QTest::newRow("ideographic") << QChar(u'\u3002') << true;
        QTest::newRow("full-width") << QChar(u'\uFF0E') << true;
        QTest::newRow("half-width ideographic") << QChar(u'\uFF61') << true;
        QTest::newRow("ideographic comma") << QChar(u'\u3001') << false;
        QTest::newRow("middle dot") << QChar(u'\u00B7') << false;
        QTest::newRow("digit") << QChar(u'1') << false;
    }

    void full_stops()
    {
        QFETCH(QChar, c);
        QFETCH(bool, full_stop);
        QCOMPARE(netcalc::notation::is_full_stop(c), full_stop);
    }
};

QTEST_GUILESS_MAIN(TestAddressCharacters)
#include "test_address_characters.moc"
