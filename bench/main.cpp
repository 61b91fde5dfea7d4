// Runs every benchmark of the toolkit and prints one table: each figure,
// the floor built beside it in the same run, their ratio and the goal.
#include "app/window_names.h"
#include "bench/figure_table.h"
#include "bench/keystroke_figures.h"
#include "bench/pure_function_figures.h"
#include "bench/resize_figures.h"
#include "bench/startup_figures.h"
#include "bench/subnet_list_figure.h"

#include <QApplication>
#include <cstdio>

namespace {

constexpr int startup_runs = 20;
constexpr int resizes = 200;
constexpr int keystrokes = 2000;
constexpr int list_runs = 20;

void progress(const char* step)
{
    std::fprintf(stderr, "measuring %s ...\n", step);
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace ipv4;
    std::vector<bench::Figure> figures;

    // Start-up comes first, while this process has no display connection of
    // its own competing with the probes.
    progress("start-up");
    figures = bench::startup_figures(startup_runs);

    QApplication qt(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    progress("keystrokes");
    const auto keys = bench::keystroke_figures(keystrokes);
    figures.insert(figures.end(), keys.begin(), keys.end());

    progress("resizes");
    const auto resized = bench::resize_figures(
        {window_names::menu, window_names::subnetter, window_names::mask_checker, window_names::decimal},
        resizes);
    figures.insert(figures.end(), resized.begin(), resized.end());

    progress("the subnet list");
    figures.push_back(bench::subnet_list_figure(list_runs));

    progress("pure functions");
    const auto pure = bench::pure_function_figures();
    figures.insert(figures.end(), pure.begin(), pure.end());

    std::fputs(bench::figure_table(figures).c_str(), stdout);
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    return 0;
}
