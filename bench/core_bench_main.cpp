// The pure computations' figures, in a process that links the core and no
// Qt Gui or Widgets. Prints them as rows for the benchmark driver, which
// runs it as a child and puts them into its one table.
#include "bench/figure_rows.h"
#include "bench/pure_function_figures.h"

#include <cstdio>

int main()
{
    std::fputs(ipv4::bench::figure_rows(ipv4::bench::pure_function_figures()).c_str(), stdout);
    return 0;
}
