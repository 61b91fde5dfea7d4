#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QStringList>

namespace netcalc {

// A check box with its caption. Its Change is Qt's toggled(bool), raised
// whenever the state becomes different, clicked or set by code. Its box
// stands out from the window at 3:1, as a text box's edge does: where the
// box's fill does not (a dark or black scheme), an outline in a colour of
// the window's text is drawn around it. With the focus its caption carries
// the dotted focus mark in the caption's colour.
class CheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CheckBox(QWidget* container) : QCheckBox(container) { }

protected:
    // A click anywhere on the control counts, as on the classic desktop,
    // not only on the box and its caption.
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }
    void paintEvent(QPaintEvent* event) override;
};

// An option button (a radio button). The option buttons of one container
// (the window or one frame) form one group: choosing one clears the others.
// Its Change is chosen(), raised once, by the button that became the chosen
// one, clicked, reached with the arrow keys or set by code; Qt's toggled
// still reports both the button turned on and the one turned off. Its
// circle stands out from the window, and its caption marks the focus, as a
// check box's do. Tab and
// Shift+Tab stop once in a group: on its chosen option, or on its first
// while none is chosen; the arrow keys reach the others.
class OptionButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit OptionButton(QWidget* container);

signals:
    void chosen();

protected:
    // A click anywhere on the control counts, as for a check box.
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

// A drop-down list to choose one of its items from; nothing can be typed.
// Its Change is Qt's currentIndexChanged(int), raised whenever the chosen
// item becomes different, picked or set by code. Its list's selection is
// the chosen item, open or closed, so a screen reader finds it there. With
// the focus it carries the dotted focus mark in the caption's colour, as a
// command button does.
class ComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ComboBox(QWidget* container);

    // Replaces the items. The item of the same text stays chosen, else the
    // first; Change is raised once, and only when the chosen text or place
    // became different.
    void set_items(const QStringList& items);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void select_chosen_in_list();
};

} // namespace netcalc
