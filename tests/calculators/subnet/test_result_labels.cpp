#include "forms/selectable_label.h"
#include "forms/simple_controls.h"
#include "forms/text_box.h"
#include "tests/calculators/subnet/subnetter_fixture.h"
#include "tests/support/test_locale.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLibraryInfo>
#include <QMenu>
#include <QTest>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;
using netcalc::test::Subnetter;
namespace controls = netcalc::subnetter_names;

namespace {

bool has_clipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(u"probe"_s);
    return clipboard->text() == u"probe"_s;
}

// Opens the label's context menu as a right click does and picks its copy
// command; the names of the menu's commands, in order, come back, and
// their texts into `texts`.
QStringList copy_from_context_menu(QLabel* label, QStringList* texts = nullptr)
{
    const QPoint inside(2, label->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, label->mapToGlobal(inside));
    QApplication::sendEvent(label, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return {};
    QStringList commands;
    QAction* copy = nullptr;
    for (QAction* action : menu->actions()) {
        commands.append(action->objectName());
        if (texts)
            texts->append(action->text());
        if (action->objectName() == u"edit-copy"_s && action->isEnabled())
            copy = action;
    }
    menu->close();
    if (copy)
        copy->trigger();
    return commands;
}

} // namespace

class TestResultLabels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void every_result_copies_from_its_context_menu_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        QTest::newRow("class") << u"sub_class"_s << u"C 类地址"_s;
        QTest::newRow("remark") << u"lbl_sub2"_s << u"Subnetting"_s;
        QTest::newRow("mask length") << u"lbl_mask_bits"_s << u"26"_s;
        QTest::newRow("subnet mask") << u"lbl_subnet_mask"_s << u"255.255.255.192"_s;
        QTest::newRow("subnet mask beside the network") << u"lbl_bonus2"_s << u"255.255.255.192"_s;
        QTest::newRow("subnet bits") << u"lbl_info(0)"_s << u"2"_s;
        QTest::newRow("subnet count") << u"lbl_info(1)"_s << u"4"_s;
        QTest::newRow("host count") << u"lbl_info(2)"_s << u"62"_s;
        QTest::newRow("host bits") << u"lbl_info(3)"_s << u"6"_s;
        QTest::newRow("network") << u"lbl_the_subnet"_s << u"192.168.1.64"_s;
        QTest::newRow("network beside the mask") << u"lbl_bonus"_s << u"192.168.1.64"_s;
        QTest::newRow("broadcast") << u"lbl_the_broad"_s << u"192.168.1.127"_s;
    }

    void every_result_copies_from_its_context_menu()
    {
        QFETCH(QString, label);
        QFETCH(QString, value);
        if (!has_clipboard())
            QSKIP("This platform has no clipboard");
        Subnetter subnetter;
        subnetter.enter(u"192.168.1.77"_s, 26);
        auto* shown = subnetter.window()->find<netcalc::Label>(label);
        QCOMPARE(shown->text(), value);
        // Out of the tab order: Tab keeps going between the inputs.
        QVERIFY(!(shown->focusPolicy() & Qt::TabFocus));

        QGuiApplication::clipboard()->clear();
        const QStringList commands = copy_from_context_menu(shown);
        QVERIFY2(commands.contains(u"edit-copy"_s), qPrintable(u"[%1]"_s.arg(commands.join(u'|'))));
        QVERIFY(commands.contains(u"select-all"_s));
        QCOMPARE(QGuiApplication::clipboard()->text(), value);
    }

    void the_menu_speaks_the_language_of_qts_translation()
    {
        QTranslator chinese;
        if (!chinese.load(u"qtbase_zh_CN"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QSKIP("Qt's Simplified Chinese translation is not installed");
        QCoreApplication::installTranslator(&chinese);
        Subnetter subnetter;
        QStringList texts;
        copy_from_context_menu(subnetter.window()->find<netcalc::Label>(controls::network), &texts);
        QCoreApplication::removeTranslator(&chinese);
        QCOMPARE(texts.size(), 3);
        QVERIFY2(texts[0].startsWith(u"复制(&C)\t"_s), qPrintable(texts[0]));
        QVERIFY2(texts[2].startsWith(u"全选\t"_s), qPrintable(texts[2]));
    }

    void a_selected_part_is_what_the_menu_copies()
    {
        if (!has_clipboard())
            QSKIP("This platform has no clipboard");
        Subnetter subnetter;
        subnetter.enter(u"10.20.30.40"_s, 8);
        auto* network = subnetter.window()->find<netcalc::Label>(controls::network);
        netcalc::select_label_text(*network, 0, 2);
        copy_from_context_menu(network);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"10"_s);
    }

    // A screen reader is told where the selection starts and ends, in the
    // label's characters, wherever it starts.
    void a_screen_reader_gets_the_selection_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::newRow("from the start") << 0 << 2;
        QTest::newRow("inside the text") << 3 << 2;
        QTest::newRow("to the end") << 6 << 4;
        QTest::newRow("nothing") << 0 << 0;
    }

    void a_screen_reader_gets_the_selection()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        Subnetter subnetter;
        subnetter.enter(u"172.16.5.9"_s, 16);
        auto* network = subnetter.window()->find<netcalc::Label>(controls::network);
        QCOMPARE(network->text(), u"172.16.0.0"_s);
        netcalc::select_label_text(*network, start, length);
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(network)->textInterface();
        QVERIFY(text);
        QCOMPARE(text->selectionCount(), length > 0 ? 1 : 0);
        int from = -1;
        int to = -1;
        text->selection(0, &from, &to);
        QCOMPARE(std::pair(from, to), length > 0 ? std::pair(start, start + length) : std::pair(0, 0));
    }

    // Clicked, or right-clicked for its menu, a result takes the focus for
    // its selection, yet Tab still passes it by.
    void a_clicked_result_stays_out_of_the_tab_order_data()
    {
        QTest::addColumn<bool>("right");
        QTest::newRow("clicked") << false;
        QTest::newRow("right-clicked") << true;
    }

    void a_clicked_result_stays_out_of_the_tab_order()
    {
        QFETCH(bool, right);
        Subnetter subnetter;
        auto* network = subnetter.window()->find<netcalc::Label>(controls::network);
        if (right)
            copy_from_context_menu(network);
        else
            QTest::mouseClick(network, Qt::LeftButton, {}, QPoint(1, network->height() / 2));
        QVERIFY(netcalc::is_selectable(*network));
        QVERIFY(!(network->focusPolicy() & Qt::TabFocus));
        // Round the whole tab order: no label is ever a stop.
        subnetter.address(0)->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(!qobject_cast<QLabel*>(QApplication::focusWidget()),
                qPrintable(QApplication::focusWidget()->objectName()));
        }
    }

    void the_keyboard_selects_and_copies_once_clicked()
    {
        if (!has_clipboard())
            QSKIP("This platform has no clipboard");
        Subnetter subnetter;
        subnetter.enter(u"172.16.5.9"_s, 16);
        auto* broadcast = subnetter.window()->find<netcalc::Label>(controls::broadcast);
        QTest::mouseClick(broadcast, Qt::LeftButton, {}, QPoint(1, broadcast->height() / 2));
        QCOMPARE(QApplication::focusWidget(), broadcast);
        QTest::keyClick(broadcast, Qt::Key_Home);
        QTest::keyClick(broadcast, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(broadcast->selectedText(), u"172.16.255.255"_s);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(broadcast, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"172.16.255.255"_s);
    }

    void the_mouse_selects_by_dragging()
    {
        Subnetter subnetter;
        subnetter.enter(u"172.16.5.9"_s, 16);
        auto* network = subnetter.window()->find<netcalc::Label>(controls::network);
        const int y = network->height() / 2;
        QTest::mousePress(network, Qt::LeftButton, {}, QPoint(0, y));
        QMouseEvent drag(QEvent::MouseMove, QPointF(network->width() - 1, y),
            network->mapToGlobal(QPointF(network->width() - 1, y)), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(network, &drag);
        QTest::mouseRelease(network, Qt::LeftButton, {}, QPoint(network->width() - 1, y));
        QCOMPARE(network->selectedText(), u"172.16.0.0"_s);
    }

    void selectable_labels_look_as_before()
    {
        Subnetter subnetter;
        subnetter.enter(u"192.168.1.77"_s, 26);
        auto* network = subnetter.window()->find<netcalc::Label>(controls::network);
        // A plain label of the same text, font and size beside it.
        netcalc::Label plain(network->parentWidget());
        plain.setFont(network->font());
        plain.setGeometry(network->geometry());
        plain.setText(network->text());
        plain.show();
        QCOMPARE(network->grab().toImage(), plain.grab().toImage());
        // Selectable now, with nothing selected yet, it still looks the same.
        netcalc::select_label_text(*network, 0, 0);
        QVERIFY(network->textInteractionFlags() & Qt::TextSelectableByMouse);
        QCOMPARE(network->grab().toImage(), plain.grab().toImage());
        // Its text selected, the label shows the selection as a box does.
        netcalc::select_label_text(*network, 0, int(network->text().size()));
        QVERIFY(network->grab().toImage() != plain.grab().toImage());
    }
};

QTEST_MAIN(TestResultLabels)
#include "test_result_labels.moc"
