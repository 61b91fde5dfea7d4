#pragma once

#include <QPlainTextEdit>

namespace ipv4 {

// A multi-line text box without scroll bars. Its text uses CR LF between
// lines, the way the calculators write and read it; the editor itself
// keeps plain paragraphs.
class MultiLineTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit MultiLineTextBox(QWidget* container);

    QString text() const;
    // Does nothing when the text is already the same.
    void setText(const QString& text);
};

} // namespace ipv4
