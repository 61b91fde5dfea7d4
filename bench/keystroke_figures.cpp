#include "bench/keystroke_figures.h"

#include "bench/bench_desktop.h"
#include "bench/plain_window.h"
#include "bench/samples.h"
#include "bench/window_settling.h"
#include "calculators/window_names.h"
#include "forms/control.h"
#include "forms/text_box.h"
#include "forms/window.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::bench {
namespace {

// Short turns, so that a burst of load on the machine falls on both
// windows alike, even in the 99th percentile.
constexpr int keys_per_turn = 10;
constexpr int warm_up_keys = 2; // even, so each turn starts and ends at 19

struct KeystrokeTimes {
    Samples with_repaint;
    Samples handlers_only; // the key's own handling, before any painting
};

// Types "2" and Backspace in turn at the end of "19", each key followed by
// `after_key` (what else the key changes) and the repaint it asked for.
void time_keystrokes(QWidget& window, QLineEdit& box, int keystrokes,
    const std::function<void(bool digit)>& after_key, KeystrokeTimes& times)
{
    QApplication::setActiveWindow(&window);
    box.setFocus(Qt::OtherFocusReason);
    box.end(false);
    settle();
    for (int n = -warm_up_keys; n < keystrokes; ++n) {
        const bool digit = (n & 1) == 0;
        double handlers = 0;
        const double total = time_once([&] {
            handlers = time_once([&] {
                QTest::keyClick(&box, digit ? Qt::Key_2 : Qt::Key_Backspace);
                after_key(digit);
            });
            flush_repaint();
        });
        if (n >= 0) {
            times.with_repaint.add(total);
            times.handlers_only.add(handlers);
        }
    }
}

std::size_t index_of(Window& window, const QWidget* widget)
{
    std::size_t index = 0;
    for (const Control& control : window.controls()) {
        if (control.widget() == widget)
            return index;
        ++index;
    }
    return index;
}

// The changes of a key in the real window, but for the box's own text,
// which the floor's key changes itself.
std::vector<PlainWindow::Change> changes_besides(
    const std::vector<QString>& from, const std::vector<QString>& to, std::size_t box_index)
{
    std::vector<PlainWindow::Change> changes = PlainWindow::changes_between(from, to);
    std::erase_if(
        changes, [box_index](const PlainWindow::Change& change) { return change.index == box_index; });
    return changes;
}

} // namespace

std::vector<Figure> keystroke_figures(int keystrokes)
{
    Figure median{
        .name = "subnetter keystroke + repaint, median", .goal = Goal::RatioAtMost, .goal_value = 1.3};
    Figure p99{.name = "subnetter keystroke + repaint, p99", .goal = Goal::RatioAtMost, .goal_value = 1.3};
    Figure handlers{.name = "subnetter keystroke without repaint, median"};
    const auto missing = [&](const char* why) {
        median.missing = p99.missing = handlers.missing = why;
        return std::vector<Figure>{median, p99, handlers};
    };

    BenchDesktop desktop;
    Window* window = desktop.windows.show(window_names::subnetter);
    if (!window)
        return missing("subnetter not registered");
    window->move(20, 20);
    auto* box = window->find<TextBox>(u"sub_address(0)");
    if (!box || !wait_until_shown(*window))
        return missing("no sub_address(0) on screen");
    QApplication::setActiveWindow(window);
    box->setFocus(Qt::OtherFocusReason);
    box->end(false);
    QTest::keyClicks(box, u"19"_s);
    flush_repaint();
    if (box->text() != u"19"_s)
        return missing("sub_address(0) would not take 19");

    // What one key in each direction changes in the real window, once the
    // first round has left the designed mask length behind.
    QTest::keyClick(box, Qt::Key_2);
    QTest::keyClick(box, Qt::Key_Backspace);
    flush_repaint();
    const std::vector<QString> at_19 = contents_of(*window);
    QTest::keyClick(box, Qt::Key_2);
    flush_repaint();
    const std::vector<QString> at_192 = contents_of(*window);
    QTest::keyClick(box, Qt::Key_Backspace);
    flush_repaint();
    if (box->text() != u"19"_s || contents_of(*window) != at_19)
        return missing("the keys did not cycle 19 and 192");
    const std::size_t box_index = index_of(*window, box);
    const auto to_192 = changes_besides(at_19, at_192, box_index);
    const auto to_19 = changes_besides(at_192, at_19, box_index);

    PlainWindow floor(*window);
    floor.window().move(40 + window->width(), 20);
    floor.window().show();
    auto* floor_box = static_cast<QLineEdit*>(floor.widget(box_index));
    if (!wait_until_shown(floor.window()))
        return missing("floor window never exposed");

    KeystrokeTimes times, floor_times;
    for (int turn = 0; turn < keystrokes / keys_per_turn; ++turn) {
        time_keystrokes(
            *window, *box, keys_per_turn, [](bool) {}, times);
        time_keystrokes(
            floor.window(), *floor_box, keys_per_turn,
            [&](bool digit) { floor.show(digit ? to_192 : to_19); }, floor_times);
    }
    if (box->text() != u"19"_s || floor_box->text() != u"19"_s)
        return missing("the keys did not cycle 19 and 192");

    median.measured = times.with_repaint.median();
    median.floor = floor_times.with_repaint.median();
    p99.measured = times.with_repaint.percentile(99);
    p99.floor = floor_times.with_repaint.percentile(99);
    handlers.measured = times.handlers_only.median();
    handlers.floor = floor_times.handlers_only.median();
    return {median, p99, handlers};
}

} // namespace netcalc::bench
