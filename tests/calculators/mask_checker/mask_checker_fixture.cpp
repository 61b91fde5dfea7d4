#include "tests/calculators/mask_checker/mask_checker_fixture.h"

#include "calculators/window_names.h"
#include "forms/multi_line_text_box.h"
#include "forms/text_box.h"
#include "program/menu_names.h"

#include <QApplication>
#include <QTest>

namespace netcalc::test {

namespace names = mask_checker_names;

MaskChecker::MaskChecker(FileEncoding encoding)
    : desktop(std::move(encoding)), m_window(desktop.show(window_names::mask_checker))
{ }

void MaskChecker::open_from_menu()
{
    Window* menu = desktop.loaded(window_names::menu);
    if (!menu)
        menu = desktop.show(window_names::menu);
    test::click(menu, menu_names::open_mask_checker);
    m_window = desktop.loaded(window_names::mask_checker);
    if (m_window)
        (void)QTest::qWaitForWindowActive(m_window);
}

TextBox* MaskChecker::octet(int index) const
{
    return m_window->find<TextBox>(element_name(names::octets, index));
}

MultiLineTextBox* MaskChecker::list(int index) const
{
    return m_window->find<MultiLineTextBox>(element_name(names::match_lists, index));
}

QStringList MaskChecker::octet_texts() const
{
    QStringList texts;
    for (int i = 0; i < names::octet_count; ++i)
        texts << octet(i)->text();
    return texts;
}

QStringList MaskChecker::list_texts() const
{
    QStringList texts;
    for (int i = 0; i < names::match_list_count; ++i)
        texts << list(i)->text();
    return texts;
}

void retype(TextBox* box, const QString& text)
{
    box->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Backspace);
    for (const QChar c : text) {
        if (c == u'.')
            QTest::keyClick(box, Qt::Key_Period, Qt::KeypadModifier);
        else
            QTest::keyClick(box, c.toLatin1());
    }
    QCOMPARE(box->text(), text);
}

} // namespace netcalc::test
