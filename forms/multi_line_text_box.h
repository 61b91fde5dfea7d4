#pragma once

#include <QPlainTextEdit>

namespace netcalc {

// A multi-line text box without scroll bars. Its text uses CR LF between
// lines, the way the calculators write and read it; the editor itself
// keeps plain paragraphs. Read-only, it marks the focus with a dotted
// rectangle in place of the caret it no longer shows, and takes no text
// from an input method. Its frame stays whole at every scale factor.
//
// A text of more lines than the editor lays out quickly (a million pasted
// lines would take it seconds) is held whole instead: the box shows its
// first lines with a note of how many there are and turns read-only, while
// text() and plain_text() give the whole text. Held, a paste replaces the
// whole text, copy takes the whole text, and Delete or Backspace empty the
// box for typing again (not in a box that was read-only anyway); its
// context menu offers the same. Change
// (textChanged) is raised once per paste or write either way.
class MultiLineTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit MultiLineTextBox(QWidget* container);

    QString text() const;
    // The text with "\n" between lines: what text() gives without the CR,
    // cheaper for a long text.
    QString plain_text() const;
    // Does nothing when the text is already the same.
    void setText(const QString& text);

    // Whether the box holds a text too long to show whole.
    bool holds_text() const { return m_holding; }
    // Texts of more lines than this are held (10,000 unless set); the
    // first `shown_lines` of them are shown.
    void set_held_text_lines(int lines, int shown_lines = 1000);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The viewport off the frame's last device rows (forms/frame_pixels.h).
    void keep_viewport_off_frame();

    // What a held text's keys and menu ("复制全部", "粘贴", "清除") do.
    void copy_held_text();
    void paste_over_held_text();
    void clear_held_text();

    // Shows `plain` ("\n" line ends), held when it is too long.
    void show_plain(QString plain);
    void leave_held_text();

    QString m_held;
    bool m_holding = false;
    bool m_read_only_before = false;
    int m_held_lines = 10000;
    int m_shown_lines = 1000;
};

} // namespace netcalc
