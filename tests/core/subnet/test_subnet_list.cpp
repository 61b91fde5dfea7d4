#include "core/subnet/subnet_list.h"
#include "tests/support/test_locale.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestSubnetList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void squeeze_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("squeezed");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("blanks only") << u"    "_s << QString();
        QTest::newRow("host range") << u"1.2.3.1  到 1.2.3.254"_s << u"1.2.3.1到1.2.3.254"_s;
        QTest::newRow("other white space stays") << u" a\tb "_s << u"a\tb"_s;
    }

    void squeeze()
    {
        QFETCH(QString, text);
        QFETCH(QString, squeezed);
        QCOMPARE(netcalc::subnet::squeeze(text), squeezed);
    }

    void header_and_rows_are_74_characters()
    {
        QCOMPARE(netcalc::subnet::subnet_list_header(),
            u"子网              ,   有效的主机                             ,   广播地址            "_s);
        QCOMPARE(netcalc::subnet::subnet_list_row(u"192.168.1.64", u"192.168.1.65  到 192.168.1.126", u"192.168.1.127"),
            u"192.168.1.64    ,   192.168.1.65到192.168.1.126        ,   192.168.1.127   "_s);
        // The widest texts an address can give still fit their cells.
        const QString widest = netcalc::subnet::subnet_list_row(
            u"255.255.255.255", u"255.255.255.255  到 255.255.255.255", u"255.255.255.255");
        QCOMPARE(widest, u"255.255.255.255 ,   255.255.255.255到255.255.255.255   ,   255.255.255.255 "_s);
        QCOMPARE(netcalc::subnet::subnet_list_header().size(), 74);
        QCOMPARE(netcalc::subnet::subnet_list_row(u"", u"", u"").size(), 74);
    }
};

QTEST_GUILESS_MAIN(TestSubnetList)
#include "test_subnet_list.moc"
