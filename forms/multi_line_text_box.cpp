#include "forms/multi_line_text_box.h"

using namespace Qt::Literals::StringLiterals;

namespace ipv4 {

MultiLineTextBox::MultiLineTextBox(QWidget* container) : QPlainTextEdit(container)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    document()->setDocumentMargin(1);
}

QString MultiLineTextBox::text() const
{
    QString plain = toPlainText();
    plain.replace(u'\n', u"\r\n"_s);
    return plain;
}

void MultiLineTextBox::setText(const QString& text)
{
    if (text == this->text())
        return;
    QString plain = text;
    plain.replace(u"\r\n"_s, u"\n"_s);
    plain.replace(u'\r', u'\n');
    setPlainText(plain);
}

} // namespace ipv4
