// The command line's figures, once per bench run (they do not depend on a
// scale factor): its processes against ipcalc-ng and Python's ipaddress,
// and the windows' start through the Qt Core executable.
#include "bench/child_process.h"
#include "bench/cli_figures.h"
#include "bench/figure_table.h"
#include "bench/ipv6_figures.h"

#include <cstdio>

int main()
{
    using namespace netcalc::bench;
    std::fprintf(stderr, "measuring the command line ...\n");
    std::vector<Figure> figures = cli_figures(sibling_program("ipv4-toolkit"), 40, 1000000, 2000);
    std::fprintf(stderr, "measuring the windows' start through the executable ...\n");
    const std::vector<Figure> startup = split_startup_figures(20);
    figures.insert(figures.end(), startup.begin(), startup.end());
    std::fprintf(stderr, "measuring the ipv6 subcommand ...\n");
    const std::vector<Figure> ipv6 = ipv6_figures(sibling_program("ipv4-toolkit"), 40, 1000000);
    figures.insert(figures.end(), ipv6.begin(), ipv6.end());
    std::fputs(figure_table(figures).c_str(), stdout);
    return 0;
}
