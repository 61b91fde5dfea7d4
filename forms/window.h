#pragma once

#include "forms/control.h"
#include "forms/control_spec.h"
#include "forms/proportional_layout.h"

#include <QIcon>
#include <QMargins>
#include <QSizeF>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>
#include <span>
#include <vector>

namespace netcalc {

class WindowManager;

// What sets one window apart: its name, caption, client size in twips,
// the windows its load unloads and whether the load centres it.
struct WindowDesign {
    QString name;
    QString caption;
    QSizeF client_twips;
    QStringList unload_list;
    bool centred = true;
    QIcon icon;
};

// A top-level window of the program with its controls, built from a table
// of designed geometry. The controls keep the table's order: it is the
// order in which the layout records and rescales them.
class Window : public QWidget
{
    Q_OBJECT

public:
    Window(WindowManager& manager, WindowDesign design);
    ~Window() override;

    const QString& name() const { return m_design.name; }
    const WindowDesign& design() const { return m_design; }
    WindowManager& manager() const { return m_manager; }

    std::vector<Control>& controls() { return m_controls; }
    Control* control(QStringView name);

    // The control of that name as its widget class, or null when the window
    // has none (or it is of another class).
    template <class Widget>
    Widget* find(QStringView name)
    {
        Control* found = control(name);
        return found ? qobject_cast<Widget*>(found->widget()) : nullptr;
    }

    // The same for a control the window's own design table holds: a name
    // or class that is not there is a programming error, reported at once.
    template <class Widget>
    Widget* require(QStringView name)
    {
        Widget* widget = find<Widget>(name);
        if (!widget)
            fail_missing(name, Widget::staticMetaObject.className());
        return widget;
    }

    // The elements name(0) .. name(N - 1) of a control array, required.
    template <class Widget, std::size_t N>
    std::array<Widget*, N> require_array(QStringView name)
    {
        std::array<Widget*, N> elements{};
        for (std::size_t i = 0; i < N; ++i)
            elements[i] = require<Widget>(element_name(name, int(i)));
        return elements;
    }

    // The commands every calculator has: back to the home window, and the
    // end of the program.
    void connect_menu_command(QStringView button);
    void connect_exit_command(QStringView button);

    // The window's own start-up work, the last step of its load.
    virtual void on_load() { }

    // The window's size for the layout, in twips. The client area is
    // measured, not the frame: the frame is unknown until the window is
    // mapped, and recording and rescaling must measure alike.
    QSizeF layout_size_twips() const;
    void record_layout();
    const LayoutRecord& layout_record() const { return m_layout; }

    // The control that takes the focus when the window is shown.
    QWidget* first_in_tab_order() const;

    // Before its load: the window opens on the screen of `previous`, the
    // window the user was in, and until it is framed itself expects the
    // frame that one got from the window manager. Off the primary screen
    // it also gets a first position there, which the window manager would
    // otherwise choose on the primary.
    void open_after(const QWidget& previous);

    // Centres the window on its screen, and once more as soon as the
    // window manager has framed it: only then is its outer size known.
    void centre();

protected:
    void build(std::span<const ControlSpec> table);

    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void keep_logical_size();

    [[noreturn]] void fail_missing(QStringView name, const char* class_name) const;
    QWidget* create_widget(const ControlSpec& spec, QWidget* container);

    WindowManager& m_manager;
    WindowDesign m_design;
    std::vector<Control> m_controls;
    std::vector<QWidget*> m_tab_order;
    LayoutRecord m_layout;
    bool m_layout_recorded = false;
    QMargins m_expected_frame;
    bool m_centre_when_framed = false;
    bool m_watching_screen = false;
    // The size to go back to after a move to a screen of another scale.
    std::optional<QSize> m_size_to_keep;
};

} // namespace netcalc
