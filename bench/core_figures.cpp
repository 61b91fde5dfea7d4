#include "bench/core_figures.h"

#include "bench/child_process.h"
#include "bench/figure_rows.h"

namespace netcalc::bench {

std::vector<Figure> core_figures()
{
    constexpr const char* child = "ipv4-bench-core";
    const ChildRun run = run_child(sibling_program(child), {});
    Figure failed{.name = "pure functions (" + std::string(child) + ")"};
    if (!run.failure.empty()) {
        failed.missing = run.failure;
        return {failed};
    }
    std::vector<Figure> figures = parse_figure_rows(run.output);
    if (figures.empty()) {
        failed.missing = "it reported no figures";
        return {failed};
    }
    return figures;
}

} // namespace netcalc::bench
