#include "tests/calculators/vlsm/vlsm_fixture.h"

#include "calculators/window_names.h"
#include "forms/choice_controls.h"
#include "forms/multi_line_text_box.h"
#include "forms/table.h"
#include "forms/text_box.h"
#include "program/menu_names.h"

#include <QFileDialog>
#include <QTest>
#include <QTimer>

namespace netcalc::test {


VlsmPlanner::VlsmPlanner()
    : m_window(open_from_launcher<VlsmWindow>(desktop, menu_names::open_vlsm, window_names::vlsm))
{ }

bool VlsmPlanner::plan(const QString& pool, const QString& requirements, bool point_to_point)
{
    return replanned([&] {
        m_window->require<CheckBox>(vlsm_names::point_to_point)->setChecked(point_to_point);
        m_window->require<TextBox>(vlsm_names::pool)->setText(pool);
        m_window->require<MultiLineTextBox>(vlsm_names::requirements)->setText(requirements);
    });
}

QString VlsmPlanner::column_texts(int column) const
{
    const QAbstractItemModel* model = m_window->require<Table>(vlsm_names::subnets)->model();
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->index(row, column).data().toString());
    return texts.join(u'|');
}

bool VlsmPlanner::click_choosing_file(QStringView button, const QString& dialog, const QString& path)
{
    bool answered = false;
    // The dialog is modal: answer it once it is up.
    QTimer::singleShot(0, m_window, [&] {
        auto* shown = m_window->findChild<QFileDialog*>(dialog);
        if (!shown)
            return;
        shown->selectFile(path);
        static_cast<QDialog*>(shown)->accept(); // through the dialog, as its own button does
        answered = true;
    });
    click(m_window, button);
    return answered;
}

} // namespace netcalc::test
