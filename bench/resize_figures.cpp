#include "bench/resize_figures.h"

#include "bench/bench_desktop.h"
#include "bench/plain_window.h"
#include "bench/samples.h"
#include "bench/window_settling.h"
#include "forms/window.h"

#include <QWidget>
#include <array>

namespace netcalc::bench {
namespace {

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

    PlainWindow floor(*window);
    floor.place(sizes[0], placements[0]);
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
            floor.place(sizes[target], placements[target]);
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

} // namespace netcalc::bench
