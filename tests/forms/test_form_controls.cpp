#include "forms/choice_controls.h"
#include "forms/multi_line_text_box.h"
#include "forms/simple_controls.h"
#include "forms/table.h"
#include "forms/window.h"
#include "tests/support/test_desktop.h"
#include "tests/support/test_locale.h"

#include <QAbstractTableModel>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using netcalc::ControlKind;
using netcalc::ControlSpec;

namespace {

using K = ControlKind;

constexpr QStringView syntaxes[] = {u"Cisco IOS", u"华为 VRP", u"H3C Comware"};

// One control of every kind a calculator's table of results needs, two
// groups of option buttons among them: one in a frame, one on the window.
// clang-format off
const ControlSpec sample_controls[] = {
    {.name = u"fraMode", .kind = K::Frame, .left = 120, .top = 120, .width = 3000, .height = 1200,
     .text = u"汇总方式"},
    {.name = u"optMode", .index = 0, .kind = K::OptionButton, .container = u"fraMode", .left = 120, .top = 120,
     .width = 2400, .height = 300, .tab_index = 0, .text = u"精确汇总", .checked = true},
    {.name = u"optMode", .index = 1, .kind = K::OptionButton, .container = u"fraMode", .left = 120, .top = 480,
     .width = 2400, .height = 300, .tab_index = 1, .text = u"单条汇总"},
    {.name = u"optOrder", .kind = K::OptionButton, .left = 3240, .top = 120, .width = 1995, .height = 300,
     .tab_index = 2, .text = u"从大到小", .checked = true},
    {.name = u"chkGrowth", .kind = K::CheckBox, .left = 3240, .top = 480, .width = 1995, .height = 300,
     .tab_index = 3, .text = u"预留增长"},
    {.name = u"cboSyntax", .kind = K::ComboBox, .left = 3240, .top = 840, .width = 1995, .height = 330,
     .tab_index = 4, .accessible_name = u"设备命令格式", .items = syntaxes},
    {.name = u"grdResult", .kind = K::Table, .left = 120, .top = 1440, .width = 6000, .height = 2400,
     .tab_index = 5, .accessible_name = u"汇总结果"},
    {.name = u"prgWork", .kind = K::ProgressBar, .left = 120, .top = 3960, .width = 3990, .height = 300,
     .accessible_name = u"计算进度"},
    {.name = u"cmdCancel", .kind = K::CommandButton, .left = 4320, .top = 3960, .width = 1800, .height = 375,
     .tab_index = 6, .text = u"取消"},
    {.name = u"txtInput", .kind = K::MultiLineTextBox, .left = 6240, .top = 120, .width = 2400, .height = 3720,
     .tab_index = 7, .accessible_name = u"输入"},
};
// clang-format on

class SampleWindow : public netcalc::Window
{
public:
    explicit SampleWindow(netcalc::WindowManager& manager)
        : Window(manager,
            {.name = u"sample"_s,
                .caption = u"样例"_s,
                .client_twips = {8760, 4500},
                .unload_list = {},
                .centred = false,
                .icon = {}})
    {
        build(sample_controls);
    }
};

// A table model of fixed texts, as a calculator's result model is one.
class TextModel : public QAbstractTableModel
{
public:
    TextModel(QStringList header, std::vector<QStringList> rows)
        : m_header(std::move(header)), m_rows(std::move(rows))
    { }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_header.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(m_rows[std::size_t(index.row())][index.column()])
                                       : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        return orientation == Qt::Horizontal && role == Qt::DisplayRole ? QVariant(m_header[section])
                                                                        : QVariant();
    }

private:
    QStringList m_header;
    std::vector<QStringList> m_rows;
};

std::unique_ptr<TextModel> sample_model()
{
    return std::make_unique<TextModel>(QStringList{u"名称"_s, u"网络"_s, u"主机数"_s},
        std::vector<QStringList>{
            {u"销售部"_s, u"192.168.10.0/26"_s, u"62"_s},
            {u"人事\t部"_s, u"192.168.10.64/27"_s, u"30"_s},
            {u"链路"_s, u"192.168.10.96/30"_s, u"2"_s},
        });
}

} // namespace

class TestFormControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void init()
    {
        m_desktop = std::make_unique<netcalc::test::TestDesktop>();
        m_window = std::make_unique<SampleWindow>(m_desktop->windows);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->record_layout();
    }

    void cleanup()
    {
        m_window.reset();
        m_desktop.reset();
    }

    void controls_stand_where_designed_and_scale_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("class_name");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("option in a frame")
            << u"optMode(1)"_s << u"netcalc::OptionButton"_s << QRect(8, 32, 160, 20);
        QTest::newRow("check box") << u"chkGrowth"_s << u"netcalc::CheckBox"_s << QRect(216, 32, 133, 20);
        QTest::newRow("combo box") << u"cboSyntax"_s << u"netcalc::ComboBox"_s << QRect(216, 56, 133, 22);
        QTest::newRow("table") << u"grdResult"_s << u"netcalc::Table"_s << QRect(8, 96, 400, 160);
        QTest::newRow("progress bar") << u"prgWork"_s << u"netcalc::ProgressBar"_s << QRect(8, 264, 266, 20);
    }

    // Placed in twips from the design row, named by it, and twice as large
    // in a window of twice the size.
    void controls_stand_where_designed_and_scale()
    {
        QFETCH(QString, name);
        QFETCH(QString, class_name);
        QFETCH(QRect, pixels);
        QWidget* widget = m_window->findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), class_name);
        QCOMPARE(widget->geometry(), pixels);
        const double points = widget->font().pointSizeF();
        m_window->resize(m_window->size() * 2);
        QTRY_COMPARE(widget->geometry(), QRect(pixels.topLeft() * 2, pixels.size() * 2));
        QCOMPARE(widget->font().pointSizeF(), points * 2);
    }

    void inputs_and_results_have_chinese_names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("combo box") << u"cboSyntax"_s << int(QAccessible::ComboBox) << u"设备命令格式"_s;
        QTest::newRow("table") << u"grdResult"_s << int(QAccessible::Table) << u"汇总结果"_s;
        QTest::newRow("progress bar") << u"prgWork"_s << int(QAccessible::ProgressBar) << u"计算进度"_s;
        QTest::newRow("check box by its caption")
            << u"chkGrowth"_s << int(QAccessible::CheckBox) << u"预留增长"_s;
        QTest::newRow("option by its caption")
            << u"optMode(0)"_s << int(QAccessible::RadioButton) << u"精确汇总"_s;
        QTest::newRow("frame, a group by its caption")
            << u"fraMode"_s << int(QAccessible::Grouping) << u"汇总方式"_s;
    }

    void inputs_and_results_have_chinese_names()
    {
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QString, spoken);
        QAccessibleInterface* face
            = QAccessible::queryAccessibleInterface(m_window->findChild<QWidget*>(name));
        QVERIFY(face);
        QCOMPARE(int(face->role()), role);
        QCOMPARE(face->text(QAccessible::Name), spoken);
    }

    // A screen reader reaches every cell's text through the table.
    void table_cells_are_readable()
    {
        auto* table = m_window->require<netcalc::Table>(u"grdResult");
        const auto model = sample_model();
        table->setModel(model.get());
        QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(table)->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->rowCount(), 3);
        QCOMPARE(cells->cellAt(2, 1)->text(QAccessible::Name), u"192.168.10.96/30"_s);
        table->setModel(nullptr);
    }

    void option_buttons_of_one_container_form_a_group()
    {
        auto* first = m_window->require<netcalc::OptionButton>(u"optMode(0)");
        auto* second = m_window->require<netcalc::OptionButton>(u"optMode(1)");
        auto* other_group = m_window->require<netcalc::OptionButton>(u"optOrder");
        QSignalSpy first_chosen(first, &netcalc::OptionButton::chosen);
        QSignalSpy second_chosen(second, &netcalc::OptionButton::chosen);
        QTest::mouseClick(second, Qt::LeftButton);
        QVERIFY(second->isChecked());
        QVERIFY(!first->isChecked());
        QVERIFY(other_group->isChecked());
        QCOMPARE(second_chosen.count(), 1);
        QCOMPARE(first_chosen.count(), 0); // the one turned off raises no Change
        first->setChecked(true);
        QCOMPARE(first_chosen.count(), 1);
    }

    void tab_stops_once_in_an_option_group_on_the_chosen_option_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("lands");
        QTest::newRow("Tab in, the second chosen") << u"optMode(1)"_s << u"txtInput"_s << true << u"optMode(1)"_s;
        QTest::newRow("Tab in, the first chosen") << u"optMode(0)"_s << u"txtInput"_s << true << u"optMode(0)"_s;
        QTest::newRow("Shift+Tab in, the first chosen")
            << u"optMode(0)"_s << u"optOrder"_s << false << u"optMode(0)"_s;
        QTest::newRow("Tab out past the others") << u"optMode(0)"_s << u"optMode(0)"_s << true << u"optOrder"_s;
        QTest::newRow("Shift+Tab out past the others")
            << u"optMode(1)"_s << u"optMode(1)"_s << false << u"txtInput"_s;
    }

    void tab_stops_once_in_an_option_group_on_the_chosen_option()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, from);
        QFETCH(bool, forward);
        QFETCH(QString, lands);
        m_window->require<netcalc::OptionButton>(chosen)->setChecked(true);
        QWidget* start = m_window->findChild<QWidget*>(from);
        QVERIFY(start);
        start->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), start);
        QTest::keyClick(start, Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), lands);
        // The arrow keys still reach every option.
        if (lands == u"optMode(0)") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget()->objectName(), u"optMode(1)"_s);
        }
    }

    void check_box_raises_change()
    {
        auto* box = m_window->require<netcalc::CheckBox>(u"chkGrowth");
        QSignalSpy change(box, &QAbstractButton::toggled);
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(box->isChecked());
        QCOMPARE(change.count(), 1);
    }

    void combo_box_items_come_from_the_design_or_the_window()
    {
        auto* box = m_window->require<netcalc::ComboBox>(u"cboSyntax");
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->currentText(), u"Cisco IOS"_s);
        QSignalSpy change(box, &QComboBox::currentIndexChanged);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentText(), u"华为 VRP"_s);
        QCOMPARE(change.count(), 1);
        // New items keep the chosen one where they still hold it, at its
        // new place, with one Change for the move.
        box->set_items({u"华为 VRP"_s, u"H3C Comware"_s});
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(change.count(), 2);
        box->set_items({u"华为 VRP"_s, u"Juniper"_s});
        QCOMPARE(change.count(), 2);
        box->set_items({u"Juniper"_s});
        QCOMPARE(box->currentText(), u"Juniper"_s);
        QCOMPARE(change.count(), 3);
    }

    // A screen reader reads the chosen item as the combo box's value and
    // every item from its list, the chosen one selected, open or closed.
    void combo_box_exposes_its_items_and_value()
    {
        auto* box = m_window->require<netcalc::ComboBox>(u"cboSyntax");
        box->setCurrentIndex(1);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Value), u"华为 VRP"_s);
        QCOMPARE(face->text(QAccessible::Name), u"设备命令格式"_s);
        QCOMPARE(face->childCount(), 1);
        QAccessibleInterface* list = face->child(0);
        QVERIFY(list);
        QCOMPARE(face->indexOfChild(list), 0);
        QStringList items;
        QStringList selected;
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface* item = list->child(i);
            QVERIFY(item);
            items.append(item->text(QAccessible::Name));
            if (item->state().selected)
                selected.append(item->text(QAccessible::Name));
        }
        QCOMPARE(items, (QStringList{u"Cisco IOS"_s, u"华为 VRP"_s, u"H3C Comware"_s}));
        QCOMPARE(selected, QStringList{u"华为 VRP"_s});
        // New items keeping the chosen one where it was.
        box->set_items({u"Juniper"_s, u"华为 VRP"_s});
        QCOMPARE(box->currentIndex(), 1);
        QVERIFY(box->view()->selectionModel()->isRowSelected(1));
    }

    void table_copies_rows_as_tab_separated_text_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << QList<int>{} << QString();
        QTest::newRow("one row") << QList<int>{2} << u"链路\t192.168.10.96/30\t2\n"_s;
        QTest::newRow("rows in the model's order, a tab in a cell a blank")
            << QList<int>{2, 1} << u"人事 部\t192.168.10.64/27\t30\n链路\t192.168.10.96/30\t2\n"_s;
        QTest::newRow("every row with the header")
            << QList<int>{0, 1, 2}
            << u"名称\t网络\t主机数\n销售部\t192.168.10.0/26\t62\n人事 部\t192.168.10.64/27\t30\n"
               u"链路\t192.168.10.96/30\t2\n"_s;
    }

    // Ctrl+C and the context menu's 复制 both put the selected rows on
    // the clipboard.
    void table_copies_rows_as_tab_separated_text()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QString, text);
        auto* table = m_window->require<netcalc::Table>(u"grdResult");
        const auto model = sample_model();
        table->setModel(model.get());
        for (int row : rows)
            table->selectionModel()->select(
                model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(table->selected_text(), text);

        QApplication::clipboard()->setText(u"before"_s);
        table->setFocus();
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), text.isEmpty() ? u"before"_s : text);

        QApplication::clipboard()->setText(u"before"_s);
        QAction* copy = nullptr;
        for (QAction* action : table->actions()) {
            if (action->text() == u"复制")
                copy = action;
        }
        QVERIFY(copy);
        QCOMPARE(table->contextMenuPolicy(), Qt::ActionsContextMenu);
        copy->trigger();
        QCOMPARE(QApplication::clipboard()->text(), text.isEmpty() ? u"before"_s : text);
        table->setModel(nullptr);
    }

    // The columns fill the table's width, and follow it when the window
    // grows; every row has the font's height.
    void table_columns_share_the_width()
    {
        auto* table = m_window->require<netcalc::Table>(u"grdResult");
        const auto model = sample_model();
        table->setModel(model.get());
        const auto columns_fill = [table] {
            const QHeaderView* header = table->horizontalHeader();
            int total = 0;
            for (int i = 0; i < header->count(); ++i) {
                if (std::abs(header->sectionSize(i) - header->sectionSize(0)) > 1)
                    return false;
                total += header->sectionSize(i);
            }
            return total == table->viewport()->width();
        };
        QTRY_VERIFY(columns_fill());
        m_window->resize(m_window->width() * 3 / 2, m_window->height());
        QTRY_COMPARE(table->width(), 600);
        QTRY_VERIFY(columns_fill());
        QCOMPARE(table->rowHeight(2), table->rowHeight(0));
        QVERIFY(table->rowHeight(0) >= table->fontMetrics().height());
        table->setModel(nullptr);
    }

    void focus_is_visible_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("option button") << u"optMode(0)"_s;
        QTest::newRow("check box") << u"chkGrowth"_s;
        QTest::newRow("combo box") << u"cboSyntax"_s;
        QTest::newRow("table") << u"grdResult"_s;
    }

    // Reached with Tab, each new kind looks different with the focus.
    void focus_is_visible()
    {
        QFETCH(QString, name);
        QWidget* widget = m_window->findChild<QWidget*>(name);
        auto* table = m_window->require<netcalc::Table>(u"grdResult");
        const auto model = sample_model();
        table->setModel(model.get());
        m_window->require<netcalc::CommandButton>(u"cmdCancel")->setFocus();
        const QImage without = widget->grab().toImage();
        for (int step = 0; step < 8 && QApplication::focusWidget() != widget; ++step)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), widget);
        QVERIFY(widget->grab().toImage() != without);
        table->setModel(nullptr);
    }

    // Weights share the width in proportion, also after a resize.
    void table_columns_share_the_width_by_weight()
    {
        auto* table = m_window->require<netcalc::Table>(u"grdResult");
        const auto model = sample_model();
        table->setModel(model.get());
        table->set_column_weights({2, 1, 1});
        const auto shared_by_weight = [table] {
            const QHeaderView* header = table->horizontalHeader();
            const int width = table->viewport()->width();
            return header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2) == width
                && std::abs(header->sectionSize(0) - width / 2) <= 1
                && std::abs(header->sectionSize(1) - header->sectionSize(2)) <= 1;
        };
        QVERIFY(shared_by_weight());
        m_window->resize(m_window->width() * 3 / 2, m_window->height());
        QTRY_COMPARE(table->width(), 600);
        QVERIFY(shared_by_weight());
        table->setModel(nullptr);
    }

    // Dragged by the user, a column edge stays where it was put: the
    // designed shares no longer apply, when the window resizes either.
    void table_columns_can_be_widened_by_the_user()
    {
        auto* table = m_window->require<netcalc::Table>(u"grdResult");
        const auto model = sample_model();
        table->setModel(model.get());
        table->set_column_weights({2, 1, 1});
        QHeaderView* header = table->horizontalHeader();
        const int first = header->sectionSize(0);
        const int second = header->sectionSize(1);
        const int edge = header->sectionViewportPosition(1) - 1;
        const int middle = header->height() / 2;
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(edge, middle));
        QTest::mouseMove(header->viewport(), QPoint(edge + 40, middle));
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(edge + 40, middle));
        QCOMPARE(header->sectionSize(0), first + 40);
        QCOMPARE(header->sectionSize(1), second);
        m_window->resize(m_window->width() * 3 / 2, m_window->height());
        QTRY_COMPARE(table->width(), 600);
        QCOMPARE(header->sectionSize(0), first + 40);
        QCOMPARE(header->sectionSize(1), second);
        table->setModel(nullptr);
    }

    void a_cut_off_cell_shows_its_whole_text_as_a_tooltip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tip");
        // Short enough to fit the column in any font, Wine's included.
        QTest::newRow("whole") << u"10.0.0.0/8"_s << false;
        QTest::newRow("cut off") << u"192.168.100.0/24, 192.168.101.0/24, 192.168.102.0/24"_s << true;
    }

    void a_cut_off_cell_shows_its_whole_text_as_a_tooltip()
    {
        QFETCH(QString, text);
        QFETCH(bool, tip);
        auto* table = m_window->require<netcalc::Table>(u"grdResult");
        TextModel model({u"名称"_s, u"网络"_s, u"主机数"_s}, {{u"销售部"_s, text, u"62"_s}});
        table->setModel(&model);
        QCOMPARE(table->is_cut_off(model.index(0, 1)), tip);
        QToolTip::hideText();
        const QPoint at = table->visualRect(model.index(0, 1)).center();
        QHelpEvent help(QEvent::ToolTip, at, table->viewport()->mapToGlobal(at));
        QApplication::sendEvent(table->viewport(), &help);
        QCOMPARE(QToolTip::isVisible(), tip);
        if (tip)
            QCOMPARE(QToolTip::text(), text);
        QToolTip::hideText();
        table->setModel(nullptr);
    }

    void a_huge_paste_is_held_whole_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("held");
        QTest::newRow("as many lines as the box lays out") << 6 << false;
        QTest::newRow("one more") << 7 << true;
    }

    // Beyond its limit the box keeps the pasted text whole and shows its
    // first lines; Delete empties it for typing again.
    void a_huge_paste_is_held_whole()
    {
        QFETCH(int, lines);
        QFETCH(bool, held);
        auto* box = m_window->require<netcalc::MultiLineTextBox>(u"txtInput");
        box->set_held_text_lines(6, 2);
        box->setText(u"a"_s);
        box->moveCursor(QTextCursor::End);
        QStringList pasted;
        for (int i = 1; i < lines; ++i)
            pasted.append(u"10.0.%1.0/24"_s.arg(i));
        QSignalSpy change(box, &QPlainTextEdit::textChanged);
        QApplication::clipboard()->setText(u"\r\n"_s + pasted.join(u"\r\n"_s));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(change.count() >= 1);
        const QString whole = u"a\n"_s + pasted.join(u'\n');
        QCOMPARE(box->plain_text(), whole);
        QCOMPARE(box->text(), u"a\r\n"_s + pasted.join(u"\r\n"_s));
        QCOMPARE(box->holds_text(), held);
        QCOMPARE(box->isReadOnly(), held);
        if (!held)
            return;
        const QStringList shown = box->toPlainText().split(u'\n');
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown.at(1), u"10.0.1.0/24"_s);
        QVERIFY2(shown.at(2).startsWith(u"……（共 7 行"_s), qPrintable(shown.at(2)));
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), box->text());
        // The context menu copies the whole text too, not the lines shown.
        QApplication::clipboard()->setText(u"before"_s);
        QContextMenuEvent menu_key(QContextMenuEvent::Keyboard, QPoint(4, 4), box->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(box, &menu_key);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList commands;
        for (QAction* action : menu->actions())
            commands.append(action->text());
        QCOMPARE(commands, (QStringList{u"复制全部"_s, u"粘贴"_s, u"清除"_s}));
        menu->actions().first()->trigger();
        menu->close();
        QCOMPARE(QApplication::clipboard()->text(), box->text());
        QTest::keyClick(box, Qt::Key_Delete);
        QVERIFY(!box->holds_text());
        QVERIFY(!box->isReadOnly());
        QCOMPARE(box->plain_text(), QString());
    }

private:
    std::unique_ptr<netcalc::test::TestDesktop> m_desktop;
    std::unique_ptr<SampleWindow> m_window;
};

QTEST_MAIN(TestFormControls)
#include "test_form_controls.moc"
