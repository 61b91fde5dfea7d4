/*
 * Drives a prefix-list window the way a user would and reads back what it shows as plain strings
 * for tests to compare. The constructor opens the window and lets its first answer arrive. Changes
 * then go through the header's recomputed(), so a true result from paste() or choose_job() means
 * an answer has been shown. The readers look widgets up by name at the time of the call and keep
 * nothing, so call them after the change.
 */
#include "tests/calculators/prefix_list/prefix_list_fixture.h"

#include "calculators/window_names.h"
#include "forms/choice_controls.h"
#include "forms/multi_line_text_box.h"
#include "forms/simple_controls.h"
#include "forms/table.h"
#include "program/menu_names.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

namespace netcalc::test {

PrefixLists::PrefixLists()
    : m_window(open_from_launcher<PrefixListWindow>(desktop, menu_names::open_prefix_list, window_names::prefix_list))
{
    if (!m_window)
        return;
    // It answers its designed routes as it opens.
    if (rows() == 0) {
        // The result of the wait is dropped: after 20 seconds without an answer the table stays
        // empty and the test's own comparisons fail.
        QSignalSpy shown(m_window, &PrefixListWindow::resultShown);
        (void)shown.wait(20000);
    }
}

bool PrefixLists::paste(QStringView box, const QString& text)
{
    auto* input = control<MultiLineTextBox>(box);
    input->setFocus();
    // Selecting all first makes the paste replace the old text. It stays outside the awaited
    // change, which is the Ctrl+V alone.
    QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(text);
    return recomputed([input] { QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier); });
}

bool PrefixLists::choose_job(int job)
{
    auto* option = control<OptionButton>(element_name(prefix_list_names::jobs, job));
    if (option->isChecked())
        return true; // nothing to ask for
    return recomputed([option] { QTest::mouseClick(option, Qt::LeftButton); });
}

int PrefixLists::rows() const { return control<Table>(prefix_list_names::result)->model()->rowCount(); }

QString PrefixLists::row(int row) const
{
    const auto* model = control<Table>(prefix_list_names::result)->model();
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column)
        if (const QString cell = model->index(row, column).data().toString(); !cell.isEmpty())
            cells << cell;
    return cells.join(u' ');
}

QStringList PrefixLists::all_rows() const
{
    QStringList out;
    for (int r = 0; r < rows(); ++r)
        out << row(r);
    return out;
}

QString PrefixLists::header() const
{
    const auto* model = control<Table>(prefix_list_names::result)->model();
    QStringList titles;
    for (int column = 0; column < model->columnCount(); ++column)
        titles << model->headerData(column, Qt::Horizontal).toString();
    return titles.join(u' ');
}

QString PrefixLists::status() const { return control<Label>(prefix_list_names::status)->text(); }

QString PrefixLists::bad_lines() const { return control<Label>(prefix_list_names::bad_lines)->text(); }

QString PrefixLists::commands() const { return control<MultiLineTextBox>(prefix_list_names::commands)->plain_text(); }

} // namespace netcalc::test
