#include "bench/samples.h"

#include <algorithm>
#include <cmath>

namespace netcalc::bench {

double Samples::percentile(double p) const
{
    if (m_ns.empty())
        return 0;
    std::vector<double> sorted = m_ns;
    std::sort(sorted.begin(), sorted.end());
    const auto rank = std::size_t(std::ceil(p / 100.0 * double(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

} // namespace netcalc::bench
