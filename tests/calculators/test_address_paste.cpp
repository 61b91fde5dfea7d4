#include "forms/simple_controls.h"
#include "forms/text_box.h"
#include "tests/calculators/decimal/decimal_fixture.h"
#include "tests/calculators/mask_checker/mask_checker_fixture.h"
#include "tests/calculators/subnet/subnetter_fixture.h"
#include "tests/support/test_locale.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLibraryInfo>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;
using netcalc::TextBox;
using netcalc::test::DecimalConverter;
using netcalc::test::MaskChecker;
using netcalc::test::Subnetter;
namespace subnetter_names = netcalc::subnetter_names;

namespace {

enum class Paste { CtrlV, ShiftInsert, ContextMenu };

bool has_clipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(u"probe"_s);
    return clipboard->text() == u"probe"_s;
}

// Pastes the text into the box the way a user does.
void paste(TextBox* box, const QString& text, Paste how = Paste::CtrlV)
{
    QGuiApplication::clipboard()->setText(text);
    box->setFocus(Qt::MouseFocusReason);
    switch (how) {
    case Paste::CtrlV:
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        return;
    case Paste::ShiftInsert:
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        return;
    case Paste::ContextMenu: {
        const QPoint inside(2, box->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, box->mapToGlobal(inside));
        QApplication::sendEvent(box, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction* command = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith(QLineEdit::tr("&Paste")))
                command = action;
        }
        menu->close();
        QVERIFY(command);
        command->trigger();
        return;
    }
    }
}

QStringList texts(std::initializer_list<TextBox*> boxes)
{
    QStringList shown;
    for (TextBox* box : boxes)
        shown.append(box->text());
    return shown;
}

} // namespace

Q_DECLARE_METATYPE(Paste)

class TestAddressPaste : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        netcalc::test::pin_locale();
        if (!has_clipboard())
            QSKIP("This platform has no clipboard");
    }

    void the_subnet_calculator_takes_a_whole_address_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("into");
        QTest::addColumn<Paste>("how");
        QTest::addColumn<QStringList>("octets");
        QTest::addColumn<int>("mask_length");
        QTest::addColumn<QString>("network");
        QTest::addColumn<QString>("address_class");

        // Box 0 changes as typed: 10 keeps the class of a fresh window and
        // so its mask length of 16; 192 changes it and sets 24.
        QTest::newRow("class A keeps the first mask length")
            << u"10.1.2.3"_s << 0 << Paste::CtrlV << QStringList{u"10"_s, u"1"_s, u"2"_s, u"3"_s} << 16
            << u"10.1.0.0"_s << u"A 类地址"_s;
        QTest::newRow("class C sets its mask length, into the last box")
            << u"192.168.1.77"_s << 3 << Paste::CtrlV << QStringList{u"192"_s, u"168"_s, u"1"_s, u"77"_s}
            << 24 << u"192.168.1.0"_s << u"C 类地址"_s;
        QTest::newRow("mask length after it, by Shift+Insert")
            << u" 192.168.1.77/26\n"_s << 2 << Paste::ShiftInsert
            << QStringList{u"192"_s, u"168"_s, u"1"_s, u"77"_s} << 26 << u"192.168.1.64"_s << u"C 类地址"_s;
        QTest::newRow("mask length over the class's own, from the menu")
            << u"192.168.0.1/16"_s << 1 << Paste::ContextMenu
            << QStringList{u"192"_s, u"168"_s, u"0"_s, u"1"_s} << 16 << u"192.168.0.0"_s << u"C 类地址"_s;
        QTest::newRow("leading zeros stay as written")
            << u"010.001.0.0/8"_s << 0 << Paste::CtrlV << QStringList{u"010"_s, u"001"_s, u"0"_s, u"0"_s} << 8
            << u"10.0.0.0"_s << u"A 类地址"_s;
        QTest::newRow("a part above 255 is clamped as typed")
            << u"300.1.2.3"_s << 0 << Paste::CtrlV << QStringList{u"255"_s, u"1"_s, u"2"_s, u"3"_s} << 24
            << u"255.1.2.0"_s << u"无效的 IP 地址"_s;
        QTest::newRow("full-width, with Chinese full stops")
            << u"１９２。１６８．１｡７７/２６"_s << 1 << Paste::CtrlV
            << QStringList{u"192"_s, u"168"_s, u"1"_s, u"77"_s} << 26 << u"192.168.1.64"_s << u"C 类地址"_s;
    }

    void the_subnet_calculator_takes_a_whole_address()
    {
        QFETCH(QString, pasted);
        QFETCH(int, into);
        QFETCH(Paste, how);
        QFETCH(QStringList, octets);
        QFETCH(int, mask_length);
        QFETCH(QString, network);
        QFETCH(QString, address_class);
        Subnetter subnetter;
        subnetter.address(0)->setText(u"99"_s);
        subnetter.address(3)->setText(u"5"_s);
        paste(subnetter.address(into), pasted, how);
        QCOMPARE(subnetter.address_text(), octets.join(u'.'));
        QCOMPARE(subnetter.mask_length()->value(), mask_length);
        QCOMPARE(subnetter.shown(subnetter_names::network), network);
        QCOMPARE(subnetter.shown(subnetter_names::address_class), address_class);
        // Each box went through its Change: its bit string follows it.
        for (int i = 0; i < 4; ++i) {
            const int octet = subnetter.address(i)->text().toInt();
            QCOMPARE(subnetter.shown(netcalc::element_name(subnetter_names::host_bits, i)),
                u"%1"_s.arg(octet, 8, 2, QChar(u'0')));
        }
    }

    void other_text_pastes_into_the_box_as_before_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<Paste>("how");
        QTest::newRow("half an address") << u"10.1"_s << Paste::CtrlV;
        QTest::newRow("a fifth part") << u"10.1.2.3.4"_s << Paste::ShiftInsert;
        QTest::newRow("a sixth part") << u"10.1.2.3.4.5"_s << Paste::ContextMenu;
        QTest::newRow("mask length 33") << u"10.1.2.3/33"_s << Paste::CtrlV;
        QTest::newRow("mask length 0") << u"10.1.2.3/0"_s << Paste::ContextMenu;
        QTest::newRow("right-to-left") << u"\u202e10.1.2.3"_s << Paste::CtrlV;
        QTest::newRow("one octet") << u"42"_s << Paste::ContextMenu;
    }

    void other_text_pastes_into_the_box_as_before()
    {
        QFETCH(QString, pasted);
        QFETCH(Paste, how);
        Subnetter subnetter;
        paste(subnetter.address(1), pasted, how);
        QCOMPARE(
            texts({subnetter.address(0), subnetter.address(1), subnetter.address(2), subnetter.address(3)}),
            (QStringList{QString(), pasted, QString(), QString()}));
        QCOMPARE(subnetter.mask_length()->value(), 16);
    }

    void the_mask_checker_fills_the_row_pasted_into_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("into");
        QTest::addColumn<QStringList>("octets");
        const QStringList address{u"172"_s, u"16"_s, u"128"_s, u"0"_s};
        const QStringList mask{u"0"_s, u"0"_s, u"31"_s, u"255"_s};
        QTest::newRow("address row") << u"10.20.30.40"_s << 2
                                     << (QStringList{u"10"_s, u"20"_s, u"30"_s, u"40"_s} + mask);
        QTest::newRow("mask row") << u"0.0.0.255"_s << 7
                                  << (address + QStringList{u"0"_s, u"0"_s, u"0"_s, u"255"_s});
        QTest::newRow("no mask length here")
            << u"10.20.30.40/8"_s << 0 << (QStringList{u"10.20.30.40/8"_s, u"16"_s, u"128"_s, u"0"_s} + mask);
        // Pasted as it is, but in ASCII.
        QTest::newRow("half a full-width address")
            << u"１０。２"_s << 0 << (QStringList{u"10.2"_s, u"16"_s, u"128"_s, u"0"_s} + mask);
    }

    void the_mask_checker_fills_the_row_pasted_into()
    {
        QFETCH(QString, pasted);
        QFETCH(int, into);
        QFETCH(QStringList, octets);
        MaskChecker checker;
        checker.octet(into)->clear();
        paste(checker.octet(into), pasted);
        QCOMPARE(checker.octet_texts(), octets);
    }

    // Text dragged from elsewhere into an octet box shows in ASCII too.
    void dropped_text_goes_in_folded()
    {
        MaskChecker checker;
        TextBox* box = checker.octet(1);
        box->clear();
        QMimeData dragged;
        dragged.setText(u"１６。８"_s);
        const QPoint inside(2, box->height() / 2);
        QDragEnterEvent enter(inside, Qt::CopyAction, &dragged, Qt::LeftButton, {});
        QApplication::sendEvent(box, &enter);
        QDragMoveEvent move(inside, Qt::CopyAction, &dragged, Qt::LeftButton, {});
        QApplication::sendEvent(box, &move);
        QDropEvent drop(inside, Qt::CopyAction, &dragged, Qt::LeftButton, {});
        QApplication::sendEvent(box, &drop);
        QCOMPARE(box->text(), u"16.8"_s);
    }

    void the_menus_paste_takes_the_address_in_chinese_too()
    {
        QTranslator chinese;
        if (!chinese.load(u"qtbase_zh_CN"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QSKIP("Qt's Simplified Chinese translation is not installed");
        QCoreApplication::installTranslator(&chinese);
        Subnetter subnetter;
        paste(subnetter.address(2), u"172.16.9.1/20"_s, Paste::ContextMenu);
        QCoreApplication::removeTranslator(&chinese);
        QCOMPARE(subnetter.address_text(), u"172.16.9.1"_s);
        QCOMPARE(subnetter.mask_length()->value(), 20);
    }

    void the_middle_button_pastes_the_selection()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard->supportsSelection())
            QSKIP("This platform has no selection to paste (run under X11 to see it)");
        clipboard->setText(u"10.9.8.7/30"_s, QClipboard::Selection);
        if (clipboard->text(QClipboard::Selection) != u"10.9.8.7/30"_s)
            QSKIP("The selection does not hold text here");
        Subnetter subnetter;
        QTest::mouseClick(subnetter.address(3), Qt::MiddleButton);
        QCOMPARE(subnetter.address_text(), u"10.9.8.7"_s);
        QCOMPARE(subnetter.mask_length()->value(), 30);
    }

    void the_decimal_converter_converts_a_pasted_address()
    {
        DecimalConverter converter;
        paste(converter.octet(3), u"10.1.2.3"_s, Paste::ContextMenu);
        QCOMPARE(texts({converter.octet(0), converter.octet(1), converter.octet(2), converter.octet(3)}),
            (QStringList{u"10"_s, u"1"_s, u"2"_s, u"3"_s}));
        converter.click(netcalc::decimal_names::to_decimal);
        QCOMPARE(converter.box(netcalc::decimal_names::decimal_result)->text(), u"167838211"_s);
        // The decimal number's own box is no octet box: the text goes in.
        TextBox* number = converter.box(netcalc::decimal_names::decimal_input);
        number->clear();
        paste(number, u"10.1.2.3"_s);
        QCOMPARE(number->text(), u"10.1.2.3"_s);
        // It reads full-width digits, shown in ASCII.
        number->clear();
        paste(number, u"３２３２２６８３０２"_s);
        QCOMPARE(number->text(), u"3232268302"_s);
    }
};

QTEST_MAIN(TestAddressPaste)
#include "test_address_paste.moc"
