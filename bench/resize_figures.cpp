#include "bench/resize_figures.h"

#include "bench/bench_desktop.h"
#include "bench/samples.h"
#include "bench/window_settling.h"
#include "forms/control.h"
#include "forms/window.h"

#include <QFont>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QScrollBar>
#include <QWidget>
#include <array>
#include <memory>

namespace ipv4::bench {
namespace {

struct Placement {
    QRect geometry;
    QFont font;
};

// Where the window's layout put every control at one window size.
std::vector<Placement> placements_of(Window& window)
{
    std::vector<Placement> placements;
    for (const Control& control : window.controls())
        placements.push_back({control.widget()->geometry(), control.widget()->font()});
    return placements;
}

// The plain Qt widget a control is made of, with the same contents and
// colours, so that it paints the same and only the layout logic is gone.
QWidget* plain_widget_like(const Control& control, QWidget* parent)
{
    QWidget* real = control.widget();
    QWidget* plain = nullptr;
    switch (control.kind()) {
    case ControlKind::CommandButton:
        plain = new QPushButton(static_cast<QPushButton*>(real)->text(), parent);
        break;
    case ControlKind::Label: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(static_cast<QLabel*>(real)->alignment());
        label->setText(static_cast<QLabel*>(real)->text());
        plain = label;
        break;
    }
    case ControlKind::TextBox: {
        auto* box = new QLineEdit(static_cast<QLineEdit*>(real)->text(), parent);
        box->setFrame(static_cast<QLineEdit*>(real)->hasFrame());
        plain = box;
        break;
    }
    case ControlKind::MultiLineTextBox: {
        auto* original = static_cast<QPlainTextEdit*>(real);
        auto* box = new QPlainTextEdit(original->toPlainText(), parent);
        box->setFrameShape(original->frameShape());
        box->setHorizontalScrollBarPolicy(original->horizontalScrollBarPolicy());
        box->setVerticalScrollBarPolicy(original->verticalScrollBarPolicy());
        plain = box;
        break;
    }
    case ControlKind::Frame:
        if (qobject_cast<QGroupBox*>(real)) {
            plain = new QGroupBox(parent);
        } else {
            auto* frame = new QFrame(parent);
            if (auto* original = qobject_cast<QFrame*>(real))
                frame->setFrameStyle(original->frameStyle());
            plain = frame;
        }
        break;
    case ControlKind::HorizontalScrollBar: {
        auto* original = static_cast<QScrollBar*>(real);
        auto* bar = new QScrollBar(Qt::Horizontal, parent);
        bar->setRange(original->minimum(), original->maximum());
        bar->setValue(original->value());
        plain = bar;
        break;
    }
    case ControlKind::Line:
    case ControlKind::Picture:
        plain = new QWidget(parent);
        break;
    }
    plain->setPalette(real->palette());
    plain->setAutoFillBackground(real->autoFillBackground());
    plain->setHidden(real->isHidden());
    return plain;
}

// The floor: the same number of plain widgets under the same containers,
// placed by a loop that sets what the layout computed.
class FloorWindow
{
public:
    explicit FloorWindow(Window& window)
    {
        m_window.setFont(window.font());
        m_window.setPalette(window.palette());
        m_window.setAutoFillBackground(window.autoFillBackground());
        QHash<QWidget*, QWidget*> counterpart{{&window, &m_window}};
        for (const Control& control : window.controls()) {
            QWidget* parent = counterpart.value(control.widget()->parentWidget(), &m_window);
            QWidget* plain = plain_widget_like(control, parent);
            counterpart.insert(control.widget(), plain);
            m_widgets.push_back(plain);
            m_font_follows.push_back(control.has(ControlProperty::FontSize));
        }
    }

    QWidget& window() { return m_window; }

    void resize(QSize size, const std::vector<Placement>& placements)
    {
        m_window.resize(size);
        for (std::size_t n = 0; n < m_widgets.size(); ++n) {
            m_widgets[n]->setGeometry(placements[n].geometry);
            if (m_font_follows[n])
                m_widgets[n]->setFont(placements[n].font);
        }
    }

private:
    QWidget m_window;
    std::vector<QWidget*> m_widgets;
    std::vector<bool> m_font_follows;
};

Figure resize_figure(const QString& name, int resizes)
{
    Figure figure{.name = "resize " + name.toStdString() + " (+ repaint)",
        .goal = Goal::RatioAtMost,
        .goal_value = 1.2};
    BenchDesktop desktop;
    Window* window = desktop.windows.show(name);
    if (!window) {
        figure.missing = "window not registered";
        return figure;
    }
    window->move(20, 20);
    if (!wait_until_shown(*window)) {
        figure.missing = "window never exposed";
        return figure;
    }

    const QSize design = window->size();
    const std::array<QSize, 2> sizes{design, design * 1.5};
    std::array<std::vector<Placement>, 2> placements;
    for (const std::size_t n : {1, 0}) {
        window->resize(sizes[n]);
        if (window->size() != sizes[n]) {
            figure.missing = "the window system refused the size";
            return figure;
        }
        settle();
        placements[n] = placements_of(*window);
    }
    if (placements[0].front().geometry == placements[1].front().geometry) {
        figure.missing = "resizing moved no control";
        return figure;
    }

    FloorWindow floor(*window);
    floor.resize(sizes[0], placements[0]);
    floor.window().move(40 + sizes[1].width(), 20);
    floor.window().show();
    if (!wait_until_shown(floor.window())) {
        figure.missing = "floor window never exposed";
        return figure;
    }

    Samples product_times, floor_times;
    // The first round trip warms the font and glyph caches of both sizes.
    for (int n = -2; n < resizes; ++n) {
        const std::size_t target = std::size_t(n + 2) % 2 == 0 ? 1 : 0;
        const double product = time_once([&] {
            window->resize(sizes[target]);
            window->repaint();
        });
        settle();
        const double plain = time_once([&] {
            floor.resize(sizes[target], placements[target]);
            floor.window().repaint();
        });
        settle();
        if (n >= 0) {
            product_times.add(product);
            floor_times.add(plain);
        }
    }
    figure.measured = product_times.median();
    figure.floor = floor_times.median();
    return figure;
}

} // namespace

std::vector<Figure> resize_figures(const std::vector<QString>& window_names, int resizes)
{
    std::vector<Figure> figures;
    for (const QString& name : window_names)
        figures.push_back(resize_figure(name, resizes));
    return figures;
}

} // namespace ipv4::bench
