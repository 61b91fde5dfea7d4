#include "tests/calculators/subnet/subnetter_fixture.h"

#include "forms/multi_line_text_box.h"
#include "forms/simple_controls.h"
#include "forms/text_box.h"
#include "program/menu_names.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::test {

Subnetter::Subnetter(FileEncoding encoding) : desktop(std::move(encoding))
{
    Window* menu = desktop.show(window_names::menu);
    QTest::mouseClick(menu->find<CommandButton>(menu_names::open_subnetter), Qt::LeftButton);
    TestDesktop::flush_deleted_windows();
    m_window = qobject_cast<SubnetterWindow*>(desktop.loaded(window_names::subnetter));
    if (m_window)
        (void)QTest::qWaitForWindowActive(m_window);
}

TextBox* Subnetter::address(int index) const
{
    return m_window->find<TextBox>(element_name(subnetter_names::address, index));
}

QScrollBar* Subnetter::mask_length() const
{
    return m_window->find<HorizontalScrollBar>(subnetter_names::mask_length);
}

QString Subnetter::shown(QStringView name) const
{
    if (auto* label = m_window->find<Label>(name))
        return label->text();
    if (auto* box = m_window->find<TextBox>(name))
        return box->text();
    if (auto* box = m_window->find<MultiLineTextBox>(name))
        return box->text();
    return u"<no control %1>"_s.arg(name.toString());
}

QString Subnetter::address_text() const
{
    QStringList octets;
    for (int i = 0; i < 4; ++i)
        octets.append(address(i)->text());
    return octets.join(u'.');
}

void Subnetter::click(QStringView button)
{
    QTest::mouseClick(m_window->find<CommandButton>(button), Qt::LeftButton);
    TestDesktop::flush_deleted_windows();
}

void Subnetter::enter(const QString& address_text, int length)
{
    address(0)->setFocus(Qt::TabFocusReason);
    type_keys(address_text);
    mask_length()->setValue(length);
}

} // namespace netcalc::test
