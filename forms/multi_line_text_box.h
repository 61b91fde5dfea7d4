#pragma once

#include <QPlainTextEdit>

namespace ipv4 {

// A multi-line text box without scroll bars. Its text uses CR LF between
// lines, the way the calculators write and read it; the editor itself
// keeps plain paragraphs. Read-only, it marks the focus with a dotted
// rectangle in place of the caret it no longer shows, and takes no text
// from an input method.
class MultiLineTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit MultiLineTextBox(QWidget* container);

    QString text() const;
    // Does nothing when the text is already the same.
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
};

} // namespace ipv4
