// Runs every benchmark of the toolkit and prints one table: each figure,
// the floor built beside it in the same run, their ratio and the goal.
#include "bench/core_figures.h"
#include "bench/figure_table.h"
#include "bench/keystroke_figures.h"
#include "bench/long_list_figures.h"
#include "bench/resize_figures.h"
#include "bench/startup_figures.h"
#include "bench/subnet_list_figure.h"
#include "bench/vlsm_figures.h"
#include "calculators/window_names.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

namespace {

constexpr int startup_pairs = 30;
constexpr int resizes = 200;
constexpr int keystrokes = 2000;
constexpr int list_runs = 30;
constexpr int long_list_runs = 5;
constexpr int vlsm_runs = 15;

// With group names as arguments (startup, keystroke, resize, list,
// long-lists, vlsm, pure) only those run, which is what a profiler wants.
bool wanted(int argc, char* argv[], const char* group)
{
    if (argc < 2)
        return true;
    for (int n = 1; n < argc; ++n) {
        if (std::strcmp(argv[n], group) == 0)
            return true;
    }
    return false;
}

void progress(const char* step) { std::fprintf(stderr, "measuring %s ...\n", step); }

template <class Range>
void append(std::vector<netcalc::bench::Figure>& figures, const Range& more)
{
    figures.insert(figures.end(), more.begin(), more.end());
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace netcalc;
    std::vector<bench::Figure> figures;

    // Start-up comes first, while this process has no display connection of
    // its own competing with the probes.
    if (wanted(argc, argv, "startup")) {
        progress("start-up");
        append(figures, bench::startup_figures(startup_pairs));
    }

    int qt_argc = 1;
    QApplication qt(qt_argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    if (wanted(argc, argv, "keystroke")) {
        progress("keystrokes");
        append(figures, bench::keystroke_figures(keystrokes));
    }
    if (wanted(argc, argv, "resize")) {
        progress("resizes");
        append(figures,
            bench::resize_figures({window_names::menu, window_names::subnetter, window_names::mask_checker,
                                      window_names::decimal},
                resizes));
    }
    if (wanted(argc, argv, "list")) {
        progress("the subnet list");
        figures.push_back(bench::subnet_list_figure(list_runs));
    }
    if (wanted(argc, argv, "long-lists")) {
        progress("tables and pastes of long lists");
        append(figures, bench::long_list_figures(long_list_runs));
    }
    if (wanted(argc, argv, "vlsm")) {
        progress("the VLSM planner");
        append(figures, bench::vlsm_figures(vlsm_runs));
    }
    if (wanted(argc, argv, "pure")) {
        progress("pure functions");
        append(figures, bench::core_figures());
    }

    std::fputs(bench::figure_table(figures).c_str(), stdout);
    std::printf("platform: %s, device pixel ratio %g\n", qPrintable(QGuiApplication::platformName()),
        qApp->devicePixelRatio());
    return 0;
}
