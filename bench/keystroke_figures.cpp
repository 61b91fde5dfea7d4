#include "bench/keystroke_figures.h"

#include "bench/bench_desktop.h"
#include "bench/samples.h"
#include "bench/window_settling.h"
#include "calculators/window_names.h"
#include "forms/fonts.h"
#include "forms/text_box.h"
#include "forms/window.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace ipv4::bench {
namespace {

struct KeystrokeTimes {
    Samples with_repaint;
    Samples handlers_only; // the key's own handling, before any painting
};

// Types "2" and Backspace in turn at the end of "19", each key followed by
// the repaint it asked for.
KeystrokeTimes time_keystrokes(QLineEdit& box, int keystrokes)
{
    KeystrokeTimes times;
    for (int n = -10; n < keystrokes; ++n) {
        const bool digit = (n & 1) == 0;
        double handlers = 0;
        const double total = time_once([&] {
            handlers = time_once([&] { QTest::keyClick(&box, digit ? Qt::Key_2 : Qt::Key_Backspace); });
            flush_repaint();
        });
        if (n >= 0) {
            times.with_repaint.add(total);
            times.handlers_only.add(handlers);
        }
    }
    return times;
}

bool type_starting_text(QLineEdit& box)
{
    box.setFocus(Qt::OtherFocusReason);
    box.end(false);
    QTest::keyClicks(&box, u"19"_s);
    flush_repaint();
    return box.text() == u"19"_s;
}

} // namespace

std::vector<Figure> keystroke_figures(int keystrokes)
{
    Figure median{.name = "subnetter keystroke + repaint, median", .goal = Goal::Below, .goal_value = 1e6};
    Figure p99{.name = "subnetter keystroke + repaint, p99"};
    Figure handlers{.name = "subnetter keystroke without repaint, median"};

    // The floor first: a bare window with one box in the octet font.
    QWidget bare_window;
    QLineEdit bare_box(&bare_window);
    bare_box.setFont(design_font(u"Courier", 12, true));
    bare_box.setGeometry(88, 16, 41, 25);
    bare_window.resize(553, 435);
    bare_window.show();
    wait_until_shown(bare_window);
    QApplication::setActiveWindow(&bare_window);
    if (!type_starting_text(bare_box)) {
        median.missing = p99.missing = handlers.missing = "the floor box would not take the digits";
        return {median, p99, handlers};
    }
    const KeystrokeTimes floor_times = time_keystrokes(bare_box, keystrokes);
    bare_window.hide();

    BenchDesktop desktop;
    Window* window = desktop.windows.show(window_names::subnetter);
    if (!window) {
        median.missing = p99.missing = handlers.missing = "subnetter not registered";
        return {median, p99, handlers};
    }
    auto* box = window->find<TextBox>(u"sub_address(0)");
    if (!box || !wait_until_shown(*window)) {
        median.missing = p99.missing = handlers.missing = "no sub_address(0) on screen";
        return {median, p99, handlers};
    }
    QApplication::setActiveWindow(window);
    if (!type_starting_text(*box)) {
        median.missing = p99.missing = handlers.missing = "sub_address(0) would not take 19";
        return {median, p99, handlers};
    }
    const KeystrokeTimes times = time_keystrokes(*box, keystrokes);
    if (box->text() != u"19"_s) {
        median.missing = p99.missing = handlers.missing = "the keys did not cycle 19 and 192";
        return {median, p99, handlers};
    }

    median.measured = times.with_repaint.median();
    median.floor = floor_times.with_repaint.median();
    p99.measured = times.with_repaint.percentile(99);
    p99.floor = floor_times.with_repaint.percentile(99);
    handlers.measured = times.handlers_only.median();
    handlers.floor = floor_times.handlers_only.median();
    return {median, p99, handlers};
}

} // namespace ipv4::bench
