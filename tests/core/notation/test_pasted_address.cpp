#include "core/notation/pasted_address.h"
#include "tests/support/test_locale.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestPastedAddress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void a_whole_address_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QStringList>("octets");
        QTest::addColumn<int>("mask_length"); // 0: none

        const QStringList ten{u"10"_s, u"1"_s, u"2"_s, u"3"_s};
        QTest::newRow("plain") << u"10.1.2.3"_s << ten << 0;
        QTest::newRow("blanks around") << u"  10.1.2.3 "_s << ten << 0;
        QTest::newRow("a copied line with its end") << u"\t10.1.2.3\r\n"_s << ten << 0;
        QTest::newRow("ideographic blank around") << u"\u300010.1.2.3\u3000"_s << ten << 0;
        QTest::newRow("leading zeros kept")
            << u"010.001.0.00"_s << QStringList{u"010"_s, u"001"_s, u"0"_s, u"00"_s} << 0;
        QTest::newRow("parts above 255 left to the boxes")
            << u"300.256.1.99999"_s << QStringList{u"300"_s, u"256"_s, u"1"_s, u"99999"_s} << 0;
        QTest::newRow("mask length") << u"10.1.2.3/24"_s << ten << 24;
        QTest::newRow("shortest mask length") << u"10.1.2.3/1"_s << ten << 1;
        QTest::newRow("longest mask length") << u"10.1.2.3/32"_s << ten << 32;
        QTest::newRow("mask length with a leading zero") << u"10.1.2.3/08"_s << ten << 8;
        QTest::newRow("mask length, blanks around") << u" 10.1.2.3/16\n"_s << ten << 16;
        QTest::newRow("full-width digits given in ASCII") << u"１０.１.２.３/２４"_s << ten << 24;
        QTest::newRow("the Chinese full stops") << u"10。1．2｡3"_s << ten << 0;
    }

    void a_whole_address()
    {
        QFETCH(QString, pasted);
        QFETCH(QStringList, octets);
        QFETCH(int, mask_length);
        const std::optional<netcalc::notation::PastedAddress> address = netcalc::notation::read_pasted_address(pasted);
        QVERIFY(address);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(address->octets[std::size_t(i)], octets[i]);
        QCOMPARE(address->mask_length.value_or(0), mask_length);
    }

    void no_whole_address_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::newRow("empty") << u""_s;
        QTest::newRow("blanks only") << u"   "_s;
        QTest::newRow("one octet") << u"10"_s;
        QTest::newRow("half an address") << u"10.1"_s;
        QTest::newRow("three parts") << u"10.1.2"_s;
        QTest::newRow("a fifth part") << u"10.1.2.3.4"_s;
        QTest::newRow("a sixth part") << u"10.1.2.3.4.5"_s;
        QTest::newRow("full stop at the end") << u"10.1.2.3."_s;
        QTest::newRow("full stop at the start") << u".10.1.2.3"_s;
        QTest::newRow("empty part") << u"10..2.3"_s;
        QTest::newRow("blank inside") << u"10. 1.2.3"_s;
        QTest::newRow("sign") << u"-10.1.2.3"_s;
        QTest::newRow("plus sign") << u"10.+1.2.3"_s;
        QTest::newRow("letters") << u"10.1.2.x"_s;
        QTest::newRow("hexadecimal") << u"0x0a.1.2.3"_s;
        QTest::newRow("fraction") << u"10.1.2.3.5e1"_s;
        QTest::newRow("Arabic-Indic digits") << u"١٠.1.2.3"_s;
        QTest::newRow("right-to-left mark") << u"\u200F10.1.2.3"_s;
        QTest::newRow("two addresses") << u"10.1.2.3 10.1.2.4"_s;
        QTest::newRow("mask length 0") << u"10.1.2.3/0"_s;
        QTest::newRow("mask length 33") << u"10.1.2.3/33"_s;
        QTest::newRow("mask length of three digits") << u"10.1.2.3/024"_s;
        QTest::newRow("slash without a length") << u"10.1.2.3/"_s;
        QTest::newRow("blank before the length") << u"10.1.2.3/ 24"_s;
        QTest::newRow("dotted mask after the slash") << u"10.1.2.3/255.255.255.0"_s;
        QTest::newRow("two slashes") << u"10.1.2.3/2/4"_s;
        QTest::newRow("mask length alone") << u"/24"_s;
        QTest::newRow("NUL inside") << u"10.1\u0000.2.3"_s;
    }

    void no_whole_address()
    {
        QFETCH(QString, pasted);
        QVERIFY(!netcalc::notation::read_pasted_address(pasted));
    }
};

QTEST_GUILESS_MAIN(TestPastedAddress)
#include "test_pasted_address.moc"
