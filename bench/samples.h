#pragma once

#include <chrono>
#include <vector>

namespace netcalc::bench {

// Durations of repeated runs of one operation, in nanoseconds.
class Samples
{
public:
    void add(double ns) { m_ns.push_back(ns); }
    bool empty() const { return m_ns.empty(); }
    std::size_t size() const { return m_ns.size(); }

    double median() const { return percentile(50); }
    // Nearest rank: the smallest sample at or above p percent of them.
    double percentile(double p) const;
    double max() const { return percentile(100); }

private:
    std::vector<double> m_ns;
};

// Runs the operation once and gives its wall-clock duration in nanoseconds.
template <class Operation>
double time_once(Operation&& operation)
{
    const auto start = std::chrono::steady_clock::now();
    operation();
    const auto end = std::chrono::steady_clock::now();
    return double(std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count());
}

} // namespace netcalc::bench
