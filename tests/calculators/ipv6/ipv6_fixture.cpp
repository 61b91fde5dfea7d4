#include "tests/calculators/ipv6/ipv6_fixture.h"

#include "forms/multi_line_text_box.h"
#include "forms/simple_controls.h"
#include "forms/text_box.h"
#include "program/menu_names.h"
#include "tests/calculators/calculator_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::test {

Ipv6Calculator::Ipv6Calculator(FileEncoding encoding)
    : desktop(std::move(encoding)),
      m_window(open_from_launcher<Ipv6Window>(desktop, menu_names::open_ipv6, window_names::ipv6))
{ }

TextBox* Ipv6Calculator::box(QStringView name) const { return m_window->require<TextBox>(name); }

HorizontalScrollBar* Ipv6Calculator::scroll_bar(QStringView name) const
{
    return m_window->require<HorizontalScrollBar>(name);
}

void Ipv6Calculator::type(QStringView name, const QString& text) const
{
    TextBox* target = box(name);
    target->setFocus(Qt::TabFocusReason);
    target->selectAll();
    QTest::keyClick(target, Qt::Key_Delete);
    type_keys(text);
}

bool Ipv6Calculator::paste(QStringView name, const QString& text) const
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    if (clipboard->text() != text)
        return false;
    TextBox* target = box(name);
    target->setFocus(Qt::TabFocusReason);
    target->selectAll();
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    return true;
}

QString Ipv6Calculator::shown(QStringView name) const
{
    QWidget* widget = m_window->require<QWidget>(name);
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* box = qobject_cast<MultiLineTextBox*>(widget))
        return box->plain_text();
    return qobject_cast<QLineEdit*>(widget)->text();
}

bool Ipv6Calculator::enabled(QStringView name) const { return m_window->require<QWidget>(name)->isEnabled(); }

} // namespace netcalc::test
