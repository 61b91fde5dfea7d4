#include "bench/subnet_list_figure.h"

#include "bench/bench_desktop.h"
#include "bench/plain_window.h"
#include "bench/samples.h"
#include "bench/window_settling.h"
#include "calculators/window_names.h"
#include "forms/simple_controls.h"
#include "forms/text_box.h"
#include "forms/window.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::bench {
namespace {

// Puts the current directory back however the figure ends.
class CurrentDirectory
{
public:
    explicit CurrentDirectory(const QString& path) : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(path);
    }
    ~CurrentDirectory() { QDir::setCurrent(m_previous); }
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    QString m_previous;
};

// Counts the paints a widget itself receives.
class PaintCount final : public QObject
{
public:
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

Figure subnet_list_figure(int runs)
{
    Figure figure{
        .name = "subnetter 20-subnet list (Command5)", .goal = Goal::RatioAtMost, .goal_value = 1.3};
    QTemporaryDir directory;
    if (!directory.isValid()) {
        figure.missing = "no temporary directory";
        return figure;
    }
    CurrentDirectory current(directory.path());

    BenchDesktop desktop;
    Window* window = desktop.windows.show(window_names::subnetter);
    if (!window) {
        figure.missing = "subnetter not registered";
        return figure;
    }
    auto* list_button = window->find<CommandButton>(u"Command5");
    if (!list_button || !wait_until_shown(*window)) {
        figure.missing = "no Command5 on screen";
        return figure;
    }
    // 192.168.1.77 with a /26 mask: the list crosses into the next /24.
    QApplication::setActiveWindow(window);
    const QString address[] = {u"192"_s, u"168"_s, u"1"_s, u"77"_s};
    for (int i = 0; i < 4; ++i) {
        auto* box = window->find<TextBox>(u"sub_address(%1)"_s.arg(i));
        if (!box) {
            figure.missing = "no sub_address boxes";
            return figure;
        }
        box->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(box, address[i]);
    }
    if (auto* mask_length = window->find<HorizontalScrollBar>(u"scr_mask_bits"))
        mask_length->setValue(26);
    flush_repaint();
    window->move(20, 20);
    settle();

    // The floor: as many whole-window repaints of the plain window as the
    // command causes in the real one.
    int repaints = 0;
    {
        PaintCount count(*window);
        list_button->click();
        flush_repaint();
        repaints = count.paints;
    }
    settle();
    PlainWindow floor(*window);
    floor.window().move(40 + window->width(), 20);
    floor.window().show();
    if (repaints == 0 || !wait_until_shown(floor.window())) {
        figure.missing = "the command repainted nothing, or the floor window never showed";
        return figure;
    }

    Samples times, floor_times;
    for (int n = -2; n < runs; ++n) {
        const double ns = time_once([&] {
            list_button->click();
            flush_repaint();
        });
        settle();
        const double floor_ns = time_once([&] {
            for (int r = 0; r < repaints; ++r)
                floor.window().repaint();
            flush_repaint();
        });
        settle();
        if (n >= 0) {
            times.add(ns);
            floor_times.add(floor_ns);
        }
    }
    const bool walked_back = window->find<TextBox>(u"sub_address(3)")->text() == u"64"_s;
    if (desktop.shell.requests.isEmpty() || !QDir(directory.path()).exists(u"subnet.bat"_s) || !walked_back) {
        figure.missing = "the command did not list from 192.168.1.64 and back";
        return figure;
    }
    figure.measured = times.median();
    figure.floor = floor_times.median();
    std::fprintf(stderr, "the subnet list: %d whole-window repaints a run\n", repaints);
    return figure;
}

} // namespace netcalc::bench
