#include "tests/calculators/sets/sets_fixture.h"

#include "forms/choice_controls.h"
#include "forms/multi_line_text_box.h"
#include "forms/simple_controls.h"
#include "forms/table.h"
#include "program/menu_names.h"

#include <QSignalSpy>
#include <QTest>

namespace netcalc::test {

SetsCalculator::SetsCalculator()
    : m_window(open_from_launcher<SetsWindow>(desktop, menu_names::open_sets, window_names::sets))
{
    if (!m_window)
        return;
    // It computes its designed example as it opens.
    if (box_text(sets_names::output).isEmpty()) {
        QSignalSpy shown(m_window, &SetsWindow::resultShown);
        (void)shown.wait(20000);
    }
}

bool SetsCalculator::enter(const QString& first, const QString& second)
{
    // The second box's change asks for the result of both.
    m_window->find<MultiLineTextBox>(sets_names::first)->setPlainText(first);
    return recomputed([&] { m_window->find<MultiLineTextBox>(sets_names::second)->setPlainText(second); });
}

bool SetsCalculator::choose_job(int job)
{
    auto* option = m_window->find<OptionButton>(element_name(sets_names::jobs, job));
    if (option->isChecked())
        return true;
    return recomputed([option] { QTest::mouseClick(option, Qt::LeftButton); });
}

bool SetsCalculator::choose_operation(int operation)
{
    auto* option = m_window->find<OptionButton>(element_name(sets_names::operations, operation));
    if (option->isChecked())
        return true;
    return recomputed([option] { QTest::mouseClick(option, Qt::LeftButton); });
}

bool SetsCalculator::choose_format(int format)
{
    auto* box = m_window->find<ComboBox>(sets_names::format);
    if (box->currentIndex() == format)
        return true;
    return recomputed([box, format] { box->setCurrentIndex(format); });
}

QStringList SetsCalculator::rows(QStringView table) const
{
    const QAbstractItemModel* model = m_window->find<Table>(table)->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells.append(model->index(row, column).data().toString());
        rows.append(cells.join(u" | "));
    }
    return rows;
}

QString SetsCalculator::text_of(QStringView label) const { return m_window->find<Label>(label)->text(); }

QString SetsCalculator::box_text(QStringView box) const
{
    return m_window->find<MultiLineTextBox>(box)->plain_text();
}

} // namespace netcalc::test
