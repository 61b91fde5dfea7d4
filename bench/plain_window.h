#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

namespace netcalc {
class Window;
}

namespace netcalc::bench {

// Where a window's layout put one control, and in which font.
struct Placement {
    QRect geometry;
    QFont font;
};

// Every control's placement at the window's present size, in the order of
// its controls.
std::vector<Placement> placements_of(Window& window);

// What every control shows (a caption, a box's text, a scroll bar's
// value), in the order of its controls; empty for lines, pictures and
// frames.
std::vector<QString> contents_of(Window& window);

// The floor a program window is measured against: a top-level widget with
// one plain Qt widget of the same class for each control (QPushButton,
// QLabel, QLineEdit, QPlainTextEdit, QFrame, QScrollBar; a bare QWidget for
// lines and pictures), under the same containers, with the same geometry,
// fonts, palettes, texts and values. None has a handler, a layout record
// or a design table behind it, so what it costs to change and repaint is
// what Qt itself costs.
class PlainWindow
{
public:
    explicit PlainWindow(Window& window);
    PlainWindow(const PlainWindow&) = delete;
    PlainWindow& operator=(const PlainWindow&) = delete;

    QWidget& window() { return m_window; }
    // The plain widget standing for the control at `index` of the window's
    // controls.
    QWidget* widget(std::size_t index) const { return m_widgets[index]; }

    // Resizes the window and sets every widget to its placement by a bare
    // loop.
    void place(QSize size, const std::vector<Placement>& placements);

    // One control's new content: its index among the window's controls and
    // what it shows (as contents_of gives it).
    struct Change {
        std::size_t index;
        QString content;
    };
    // The controls whose content differs between two states of the window.
    static std::vector<Change> changes_between(
        const std::vector<QString>& from, const std::vector<QString>& to);

    // Sets each of those widgets to its new content, with the widget's own
    // setter and nothing else.
    void show(const std::vector<Change>& changes);

private:
    QWidget m_window;
    std::vector<QWidget*> m_widgets;
    std::vector<bool> m_font_follows;
};

} // namespace netcalc::bench
