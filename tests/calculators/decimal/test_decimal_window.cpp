#include "forms/multi_line_text_box.h"
#include "forms/simple_controls.h"
#include "forms/text_box.h"
#include "tests/calculators/decimal/decimal_fixture.h"
#include "tests/support/input_method.h"
#include "tests/support/test_locale.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using netcalc::TextBox;

namespace names = netcalc::decimal_names;
using netcalc::test::DecimalConverter;

class TestDecimalWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void a_fresh_window_shows_the_designed_contents()
    {
        DecimalConverter converter;
        QCOMPARE(converter.window()->windowTitle(), u"十进制  IP -  ipv4-toolkit"_s);
        const QStringList octets{converter.octet(0)->text(), converter.octet(1)->text(),
            converter.octet(2)->text(), converter.octet(3)->text()};
        QCOMPARE(octets, (QStringList{u"172"_s, u"16"_s, u"128"_s, u"14"_s}));
        QCOMPARE(converter.box(names::decimal_input)->text(), u"1062654075"_s);
        QCOMPARE(converter.box(names::decimal_result)->text(), QString());
        QCOMPARE(converter.box(names::dotted_result)->text(), QString());
        const QString explanation
            = converter.window()->find<netcalc::MultiLineTextBox>(names::explanation)->text();
        QVERIFY(explanation.startsWith(u"我们通常想到如下方式转到 Web 站点:\r\n"_s));
        QVERIFY(explanation.contains(u"172.16.128.14"_s));
        QVERIFY(explanation.contains(u"2886762510"_s));
    }

    void both_buttons_convert_the_defaults()
    {
        DecimalConverter converter;
        converter.click(names::to_decimal);
        QCOMPARE(converter.box(names::decimal_result)->text(), u"2886762510"_s);
        converter.click(names::to_dotted);
        QCOMPARE(converter.box(names::dotted_result)->text(), u"63.86.208.123"_s);
    }

    void typed_input_converts_as_typed_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("decimal");
        QTest::newRow("worked example") << u"63.86.208.123"_s << u"1062654075"_s;
        QTest::newRow("all ones") << u"255.255.255.255"_s << u"4294967295"_s;
        QTest::newRow("octet over 255 is not checked") << u"300.0.0.1"_s << u"5033164801"_s;
        QTest::newRow("letters count as 0") << u"a.b.c.d"_s << u"0"_s;
    }

    void typed_input_converts_as_typed()
    {
        QFETCH(QString, typed);
        QFETCH(QString, decimal);
        DecimalConverter converter;
        QTRY_COMPARE(QApplication::focusWidget(), converter.octet(0));
        netcalc::test::type_keys(typed);
        converter.click(names::to_decimal);
        QCOMPARE(converter.box(names::decimal_result)->text(), decimal);
    }

    // What an input method commits into the octet boxes, from the first on.
    void input_method_text_converts_as_typed_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<int>("focus");
        QTest::newRow("a full-width address")
            << QStringList{u"commit １９２。１６８。１２８。１４"_s} << u"3232268302"_s << 3;
        QTest::newRow("each full stop committed alone")
            << QStringList{u"commit １９２"_s, u"commit 。"_s, u"commit 168"_s, u"commit ．"_s, u"commit 128"_s,
                   u"commit ｡"_s, u"commit １４"_s}
            << u"3232268302"_s << 3;
        QTest::newRow("the full-stop key during a composition")
            << QStringList{u"commit 192"_s, u"preedit yi"_s, u"release ."_s, u"commit 。168。128。14"_s}
            << u"3232268302"_s << 3;
        QTest::newRow("the last box leads back to the first")
            << QStringList{u"commit 1。2。3。4。５"_s} << u"84017924"_s << 0;
    }

    void input_method_text_converts_as_typed()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, decimal);
        QFETCH(int, focus);
        DecimalConverter converter;
        QTRY_COMPARE(QApplication::focusWidget(), converter.octet(0));
        netcalc::test::play_input_method(steps);
        QCOMPARE(QApplication::focusWidget(), converter.octet(focus));
        converter.click(names::to_decimal);
        QCOMPARE(converter.box(names::decimal_result)->text(), decimal);
    }

    // The decimal number too: full-width digits are shown and converted as
    // the ASCII ones.
    void a_committed_number_converts_data()
    {
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("dotted");
        QTest::newRow("full-width digits") << u"３２３２２６８３０２"_s << u"3232268302"_s << u"192.168.128.14"_s;
        QTest::newRow("mixed widths") << u"３２３２268302"_s << u"3232268302"_s << u"192.168.128.14"_s;
    }

    void a_committed_number_converts()
    {
        QFETCH(QString, committed);
        QFETCH(QString, shown);
        QFETCH(QString, dotted);
        DecimalConverter converter;
        TextBox* box = converter.box(names::decimal_input);
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        netcalc::test::play_input_method({u"commit "_s + committed});
        QCOMPARE(box->text(), shown);
        converter.click(names::to_dotted);
        QCOMPARE(converter.box(names::dotted_result)->text(), dotted);
    }

    void numbers_beyond_any_address_give_a_readable_result_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("dotted");
        QTest::newRow("one past the address space") << u"4294967296"_s << u"256.0.0.0"_s;
        QTest::newRow("negative") << u"-1"_s << u"-1.255.255.255"_s;
        QTest::newRow("beyond a double") << u"1e999"_s << u"溢出"_s;
        QTest::newRow("ten thousand digits") << QString(10000, u'9') << u"溢出"_s;
        QTest::newRow("inf is no number") << u"inf"_s << u"0.0.0.0"_s;
        QTest::newRow("nan is no number") << u"nan"_s << u"0.0.0.0"_s;
    }

    void numbers_beyond_any_address_give_a_readable_result()
    {
        QFETCH(QString, number);
        QFETCH(QString, dotted);
        DecimalConverter converter;
        converter.box(names::decimal_input)->setText(number);
        converter.click(names::to_dotted);
        QCOMPARE(converter.box(names::dotted_result)->text(), dotted);
    }

    void an_overflowing_sum_shows_overflow()
    {
        DecimalConverter converter;
        converter.octet(0)->setText(u"1e305"_s);
        converter.click(names::to_decimal);
        QCOMPARE(converter.box(names::decimal_result)->text(), u"溢出"_s);
    }

    void tab_order_follows_the_design()
    {
        DecimalConverter converter;
        QTRY_COMPARE(QApplication::focusWidget(), converter.octet(0));
        QStringList visited;
        for (int i = 0; i < 12; ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited,
            (QStringList{u"ipadd1(0)"_s, u"ipadd1(1)"_s, u"Command1"_s, u"ipadd1(2)"_s, u"Command2"_s,
                u"ipadd1(3)"_s, u"decin"_s, u"decout"_s, u"ipout"_s, u"Command3"_s, u"Text1"_s,
                u"Command4"_s}));
    }
};

QTEST_MAIN(TestDecimalWindow)
#include "test_decimal_window.moc"
