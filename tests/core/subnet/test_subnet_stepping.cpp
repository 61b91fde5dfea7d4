#include "core/subnet/subnet_stepping.h"
#include "tests/support/test_locale.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using netcalc::subnet::OctetWrite;
using Writes = QList<OctetWrite>;
using Octets = std::array<double, 4>;

Q_DECLARE_METATYPE(Octets)

namespace QTest {
template <>
char* toString(const OctetWrite& write)
{
    return qstrdup(qPrintable(u"box %1 := \"%2\""_s.arg(write.box).arg(write.text)));
}
} // namespace QTest

class TestSubnetStepping : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void stepped_octet_data()
    {
        QTest::addColumn<int>("mask_length");
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("step");
        QTest::newRow("1") << 1 << 0 << 128;
        QTest::newRow("7") << 7 << 0 << 2;
        QTest::newRow("8") << 8 << 0 << 1;
        QTest::newRow("9") << 9 << 1 << 128;
        QTest::newRow("16") << 16 << 1 << 1;
        QTest::newRow("23") << 23 << 2 << 2;
        QTest::newRow("26") << 26 << 3 << 64;
        QTest::newRow("31") << 31 << 3 << 2;
    }

    void stepped_octet()
    {
        QFETCH(int, mask_length);
        QFETCH(int, box);
        QFETCH(int, step);
        const auto stepped = netcalc::subnet::stepped_octet(mask_length);
        QVERIFY(stepped);
        QCOMPARE(stepped->box, box);
        QCOMPARE(stepped->step, step);
    }

    void no_step_for_a_host_mask()
    {
        QVERIFY(!netcalc::subnet::stepped_octet(32));
        QVERIFY(!netcalc::subnet::stepped_octet(0));
        QCOMPARE(netcalc::subnet::next_subnet_writes(32, {10, 0, 0, 5}), Writes{});
        QCOMPARE(netcalc::subnet::previous_subnet_writes(32, {10, 0, 0, 5}), Writes{});
    }

    void next_subnet_data()
    {
        QTest::addColumn<int>("mask_length");
        QTest::addColumn<Octets>("octets");
        QTest::addColumn<Writes>("writes");
        QTest::newRow("host keeps its place") << 26 << Octets{192, 168, 1, 77} << Writes{{3, u"141"_s}};
        QTest::newRow("sum of 255 does not carry") << 24 << Octets{10, 0, 254, 0} << Writes{{2, u"255"_s}};
        QTest::newRow("carry into box 2")
            << 26 << Octets{192, 168, 1, 205} << Writes{{3, u"0"_s}, {2, u"2"_s}};
        QTest::newRow("class A to loopback") << 8 << Octets{126, 0, 0, 0} << Writes{{0, u"127"_s}};
        QTest::newRow("carry out of box 0")
            << 24 << Octets{255, 255, 255, 0} << Writes{{2, u"0"_s}, {1, u"0"_s}, {0, u"0"_s}};
        QTest::newRow("fraction kept") << 24 << Octets{10, 0, 1.5, 0} << Writes{{2, u"2.5"_s}};
        QTest::newRow("paste too negative steps from -32768")
            << 8 << Octets{-1e300, 0, 0, 0} << Writes{{0, u"-32767"_s}};
    }

    void next_subnet()
    {
        QFETCH(int, mask_length);
        QFETCH(Octets, octets);
        QFETCH(Writes, writes);
        QCOMPARE(netcalc::subnet::next_subnet_writes(mask_length, octets), writes);
    }

    void previous_subnet_data()
    {
        QTest::addColumn<int>("mask_length");
        QTest::addColumn<Octets>("octets");
        QTest::addColumn<Writes>("writes");
        QTest::newRow("host keeps its place") << 26 << Octets{192, 168, 1, 141} << Writes{{3, u"77"_s}};
        QTest::newRow("borrow into box 1")
            << 24 << Octets{192, 168, 0, 0} << Writes{{2, u"255"_s}, {1, u"167"_s}};
        QTest::newRow("borrow through to box 0")
            << 26 << Octets{10, 0, 0, 0} << Writes{{3, u"192"_s}, {2, u"255"_s}, {1, u"255"_s}, {0, u"9"_s}};
        QTest::newRow("borrow out of box 0")
            << 20 << Octets{0, 0, 0, 0} << Writes{{2, u"240"_s}, {1, u"255"_s}, {0, u"255"_s}};
    }

    void previous_subnet()
    {
        QFETCH(int, mask_length);
        QFETCH(Octets, octets);
        QFETCH(Writes, writes);
        QCOMPARE(netcalc::subnet::previous_subnet_writes(mask_length, octets), writes);
    }
};

QTEST_GUILESS_MAIN(TestSubnetStepping)
#include "test_subnet_stepping.moc"
