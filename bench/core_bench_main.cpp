// The pure computations' figures, in a process that links the core and no
// Qt Gui or Widgets. Prints them as rows for the benchmark driver, which
// runs it as a child and puts them into its one table.
#include "bench/figure_rows.h"
#include "bench/acl_figures.h"
#include "bench/pure_function_figures.h"

#include <cstdio>

int main()
{
    std::vector<netcalc::bench::Figure> figures = netcalc::bench::pure_function_figures();
    for (netcalc::bench::Figure& figure : netcalc::bench::acl_figures())
        figures.push_back(std::move(figure));
    std::fputs(netcalc::bench::figure_rows(figures).c_str(), stdout);
    return 0;
}
