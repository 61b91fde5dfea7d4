#pragma once

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

namespace netcalc {

// A command button. None is a window's default button, so Enter in a text
// box clicks nothing; Enter or Return on the focused button clicks it, as
// Space does. Its caption shows whole at the designed height under any
// style: where the style's padding leaves less room than a line of the
// font, the caption gets the whole height of the button inside its frame.
// With the focus it carries the dotted focus mark in its caption's colour.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommandButton(QWidget* container) : QPushButton(container)
    {
        setAutoDefault(false);
        setDefault(false);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The button as the style draws it, its caption whole.
    void paint_button();
};

// A label showing one caption, top left, cut off at its edges.
class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(QWidget* container) : QLabel(container)
    {
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setTextFormat(Qt::PlainText);
    }
};

// A frame that groups controls; their positions are relative to its top
// left corner. A plain etched box, its caption (when it has one) drawn in
// a gap of its top edge, which then runs through the caption's middle, as
// the classic desktop draws a frame. It repaints far faster than a group
// box, which the subnet calculator's nested frames and every keystroke's
// repaint feel. A screen reader takes it for a group named by its caption.
class Frame : public QFrame
{
    Q_OBJECT

public:
    explicit Frame(QWidget* container, QString caption = {});

    QString caption() const { return m_caption; }

    // Shows the caption; empty, the frame has none and its edge runs along
    // the top. A frame without an accessible name of its own is named by it.
    void set_caption(QString caption);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The box starts half a caption line down, so its top edge meets the
    // caption's middle.
    void place_box();

    QString m_caption;
};

// A horizontal scroll bar that takes the focus, so the keyboard can move
// it: the right arrow raises the value, as on Windows (Qt's own scroll bars
// invert their keys). With the focus its thumb carries a focus mark.
class HorizontalScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit HorizontalScrollBar(QWidget* container);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A progress bar from 0 to 100 per cent, its figure shown on it. It never
// takes the focus; a screen reader reads its value.
class ProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit ProgressBar(QWidget* container) : QProgressBar(container)
    {
        setRange(0, 100);
        setValue(0);
        setFocusPolicy(Qt::NoFocus);
    }
};

} // namespace netcalc
