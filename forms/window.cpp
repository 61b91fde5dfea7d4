#include "forms/window.h"

#include "forms/accessibility.h"
#include "forms/centre_form.h"
#include "forms/choice_controls.h"
#include "forms/designed_colours.h"
#include "forms/fonts.h"
#include "forms/layout_units.h"
#include "forms/line_control.h"
#include "forms/multi_line_text_box.h"
#include "forms/network_picture.h"
#include "forms/simple_controls.h"
#include "forms/table.h"
#include "forms/text_box.h"
#include "forms/window_manager.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <map>

namespace netcalc {
namespace {

QString accessible_name(const ControlSpec& spec)
{
    QString name = spec.accessible_name.toString();
    if (spec.ordinal > 0)
        name.replace(QStringLiteral("%1"), QString::number(spec.ordinal));
    return name;
}

} // namespace

Window::Window(WindowManager& manager, WindowDesign design) : m_manager(manager), m_design(std::move(design))
{
    install_accessibility();
    setObjectName(m_design.name);
    setWindowTitle(m_design.caption);
    if (!m_design.icon.isNull())
        setWindowIcon(m_design.icon);
    setFont(window_default_font());
    const auto width = twips_to_pixels(m_design.client_twips.width());
    const auto height = twips_to_pixels(m_design.client_twips.height());
    resize(width.value_or(400), height.value_or(300));
}

Window::~Window() = default;

Control* Window::control(QStringView name)
{
    const auto found = std::find_if(
        m_controls.begin(), m_controls.end(), [name](const Control& c) { return c.name() == name; });
    return found == m_controls.end() ? nullptr : &*found;
}

void Window::fail_missing(QStringView name, const char* class_name) const
{
    qFatal("window %s has no control %s of class %s", qPrintable(objectName()), qPrintable(name.toString()),
        class_name);
}

void Window::connect_menu_command(QStringView button)
{
    connect(require<CommandButton>(button), &QPushButton::clicked, this, [this] { m_manager.show_home(); });
}

void Window::connect_exit_command(QStringView button)
{
    connect(require<CommandButton>(button), &QPushButton::clicked, this, [this] { m_manager.end_program(); });
}

QSizeF Window::layout_size_twips() const { return {pixels_to_twips(width()), pixels_to_twips(height())}; }

void Window::record_layout()
{
    netcalc::record_layout(m_layout, layout_size_twips(), m_controls);
    m_layout_recorded = true;
}

QWidget* Window::first_in_tab_order() const
{
    for (QWidget* widget : m_tab_order) {
        if (widget->focusPolicy() & Qt::TabFocus)
            return widget;
    }
    return nullptr;
}

void Window::open_after(const QWidget& previous)
{
    QScreen* screen = previous.screen();
    setScreen(screen);
    m_expected_frame = frame_margins(previous);
    // Window managers put a window without a position of its own on the
    // primary screen. On any other, it starts one title bar in from the top
    // left corner, as new windows cascade; a centred window moves on.
    if (screen && screen != QGuiApplication::primaryScreen()) {
        const int step = std::max(m_expected_frame.top(), 1);
        move(screen->availableGeometry().topLeft() + QPoint(step, step));
    }
}

void Window::centre()
{
    centre_form(*this, m_expected_frame);
    m_centre_when_framed = frame_margins(*this).isNull();
}

void Window::build(std::span<const ControlSpec> table)
{
    m_controls.reserve(m_controls.size() + table.size());
    std::map<int, QWidget*> by_tab_index;
    for (const ControlSpec& spec : table) {
        QWidget* container = this;
        if (!spec.container.isEmpty()) {
            if (Control* frame = control(spec.container))
                container = frame->widget();
        }
        QWidget* widget = create_widget(spec, container);
        m_controls.emplace_back(spec.full_name(), spec.kind, widget);
        Control& control = m_controls.back();
        if (spec.kind == ControlKind::Line)
            control.place_line(QLineF(spec.left, spec.top, spec.width, spec.height));
        else
            control.place(QRectF(spec.left, spec.top, spec.width, spec.height));
        if (spec.tab_index >= 0)
            by_tab_index.emplace(spec.tab_index, widget);
    }

    m_tab_order.clear();
    for (const auto& [index, widget] : by_tab_index)
        m_tab_order.push_back(widget);
    QWidget* previous = nullptr;
    for (QWidget* widget : m_tab_order) {
        if (!(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
}

QWidget* Window::create_widget(const ControlSpec& spec, QWidget* container)
{
    const QString text = spec.text.toString();
    QWidget* widget = nullptr;
    switch (spec.kind) {
    case ControlKind::CommandButton: {
        auto* button = new CommandButton(container);
        button->setText(text);
        widget = button;
        break;
    }
    case ControlKind::Label: {
        auto* label = new Label(container);
        // The name first: the label's first text already asks for its
        // interface, and a name makes it a result's.
        label->setAccessibleName(accessible_name(spec));
        label->setText(text);
        widget = label;
        break;
    }
    case ControlKind::TextBox: {
        auto* box = new TextBox(container);
        box->setText(text);
        box->setFrame(!spec.borderless);
        box->setReadOnly(spec.read_only);
        widget = box;
        break;
    }
    case ControlKind::MultiLineTextBox: {
        auto* box = new MultiLineTextBox(container);
        box->setReadOnly(spec.read_only);
        box->setText(text);
        if (spec.borderless)
            box->setFrameShape(QFrame::NoFrame);
        if (spec.scrolls)
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        widget = box;
        break;
    }
    case ControlKind::Frame:
        widget = new Frame(container, text);
        break;
    case ControlKind::HorizontalScrollBar:
        widget = new HorizontalScrollBar(container);
        break;
    case ControlKind::Line:
        widget = new LineControl(container);
        break;
    case ControlKind::Picture:
        widget = new NetworkPicture(container);
        break;
    case ControlKind::CheckBox:
    case ControlKind::OptionButton: {
        QAbstractButton* button = spec.kind == ControlKind::CheckBox
            ? static_cast<QAbstractButton*>(new CheckBox(container))
            : new OptionButton(container);
        button->setText(text);
        button->setChecked(spec.checked);
        widget = button;
        break;
    }
    case ControlKind::ComboBox: {
        auto* box = new ComboBox(container);
        box->setAccessibleName(accessible_name(spec)); // before the items, as for a label
        QStringList items;
        for (QStringView item : spec.items)
            items.append(item.toString());
        box->set_items(items);
        widget = box;
        break;
    }
    case ControlKind::ProgressBar:
        widget = new ProgressBar(container);
        break;
    case ControlKind::Table:
        widget = new Table(container);
        break;
    }

    if (!spec.font.family.isEmpty())
        widget->setFont(design_font(spec.font.family, spec.font.points, spec.font.bold));
    else
        widget->setFont(font()); // each control owns its font, so it scales alone

    if (spec.background) {
        const bool is_box = spec.kind == ControlKind::TextBox || spec.kind == ControlKind::MultiLineTextBox;
        set_designed_background(*widget, *spec.background, is_box);
    }

    if (!spec.accessible_name.isEmpty())
        widget->setAccessibleName(accessible_name(spec));
    return widget;
}

void Window::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_layout_recorded && !m_size_to_keep)
        rescale_layout(m_layout, layout_size_twips(), m_controls);
}

void Window::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // The window manager moves the client area when it adds the frame.
    if (m_centre_when_framed && !frame_margins(*this).isNull()) {
        m_centre_when_framed = false;
        centre_form(*this);
    }
}

void Window::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_watching_screen && windowHandle()) {
        m_watching_screen = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] { keep_logical_size(); });
    }
}

void Window::keep_logical_size()
{
    // Dragged by the user onto a screen of another scale factor, an X11
    // window keeps its size in device pixels, so its logical size, and
    // with it every control and font, would shrink or grow by the ratio.
    // The size it had comes back once the move is handled; until then the
    // controls stay as they are.
    if (m_size_to_keep)
        return;
    m_size_to_keep = size();
    QTimer::singleShot(0, this, [this] {
        const QSize keep = *std::exchange(m_size_to_keep, std::nullopt);
        // A maximised or full-screen window takes the size of its new screen.
        if (size() != keep && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            resize(keep);
        if (m_layout_recorded)
            rescale_layout(m_layout, layout_size_twips(), m_controls);
    });
}

void Window::closeEvent(QCloseEvent* event)
{
    event->accept();
    m_manager.unload(this);
}

} // namespace netcalc
