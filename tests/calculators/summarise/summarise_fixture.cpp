#include "tests/calculators/summarise/summarise_fixture.h"

#include "calculators/window_names.h"
#include "forms/choice_controls.h"
#include "forms/multi_line_text_box.h"
#include "forms/simple_controls.h"
#include "forms/table.h"
#include "forms/text_box.h"
#include "program/menu_names.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace netcalc::test {


Summariser::Summariser()
    : m_window(open_from_launcher<SummariseWindow>(desktop, menu_names::open_summarise, window_names::summarise))
{ }

bool Summariser::paste_input(const QString& text)
{
    auto* input = control<MultiLineTextBox>(summarise_names::input);
    input->setFocus();
    QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(text);
    return resummarised([input] { QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier); });
}

void Summariser::retype(QStringView box_name, const QString& text) const
{
    auto* box = control<TextBox>(box_name);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
}

bool Summariser::choose_mode(int mode)
{
    auto* option = control<OptionButton>(element_name(summarise_names::modes, mode));
    if (option->isChecked())
        return true; // nothing to ask for
    return resummarised([option] { QTest::mouseClick(option, Qt::LeftButton); });
}

QString Summariser::totals() const { return control<Label>(summarise_names::totals)->text(); }

QStringList Summariser::column(int column) const
{
    const QAbstractItemModel* model = control<Table>(summarise_names::result)->model();
    QStringList rows;
    for (int r = 0; r < model->rowCount(); ++r)
        rows.append(model->index(r, column).data().toString());
    return rows;
}

} // namespace netcalc::test
