#include "tests/calculators/acl/acl_fixture.h"

#include "calculators/window_names.h"
#include "forms/choice_controls.h"
#include "forms/multi_line_text_box.h"
#include "forms/simple_controls.h"
#include "forms/table.h"
#include "program/menu_names.h"

#include <QSignalSpy>
#include <QTest>

namespace netcalc::test {


AclGenerator::AclGenerator()
    : m_window(open_from_launcher<AclWindow>(desktop, menu_names::open_acl, window_names::acl))
{
    if (!m_window)
        return;
    // It computes its designed example as it opens: its answer has lines.
    if (rows() == 0) {
        QSignalSpy shown(m_window, &AclWindow::resultShown);
        (void)shown.wait(20000);
    }
}

bool AclGenerator::enter(const QString& text)
{
    return recomputed([&] { m_window->find<MultiLineTextBox>(acl_names::input)->setPlainText(text); });
}

bool AclGenerator::choose_mode(int mode)
{
    auto* option = m_window->find<OptionButton>(element_name(acl_names::modes, mode));
    if (option->isChecked())
        return true; // nothing to ask for
    return recomputed([option] { QTest::mouseClick(option, Qt::LeftButton); });
}

int AclGenerator::rows() const { return m_window->find<Table>(acl_names::lines)->model()->rowCount(); }

QString AclGenerator::cell(int row, int column) const
{
    const auto* model = m_window->find<Table>(acl_names::lines)->model();
    return model->index(row, column).data().toString();
}

QString AclGenerator::line(int row) const
{
    return QStringList{cell(row, 0), cell(row, 1), cell(row, 2), cell(row, 3)}.join(u' ');
}

QString AclGenerator::text_of(QStringView label) const { return m_window->find<Label>(label)->text(); }

QString AclGenerator::commands() const { return m_window->find<MultiLineTextBox>(acl_names::commands)->text(); }

} // namespace netcalc::test
