#include "bench/pure_function_figures.h"

#include "core/decimal/decimal_conversion.h"
#include "core/mask_checker/octet_match_list.h"
#include "core/subnet/host_octet.h"
#include "core/subnet/subnet_computation.h"

#include <QString>
#include <array>
#include <benchmark/benchmark.h>
#include <map>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::bench {
namespace {

// Keeps the median of each benchmark's repetitions and prints nothing.
class MedianCollector final : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred)
                failed[run.run_name.function_name] = run.error_message;
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    std::map<std::string, double> medians; // ns per call
    std::map<std::string, std::string> failed;
};

// Address and wildcard mask octet pairs, from a single match to a mask whose
// one bits are not contiguous.
constexpr std::array<std::pair<double, double>, 6> match_cases{{
    {172, 0},
    {16, 255},
    {128, 31},
    {0, 255},
    {10, 170},
    {192, 15},
}};

void octet_match_list_call(benchmark::State& state)
{
    std::size_t n = 0;
    for (auto _ : state) {
        const auto& [address, mask] = match_cases[n++ % match_cases.size()];
        benchmark::DoNotOptimize(mask_checker::octet_match_list(address, mask));
    }
}

void dotted_to_decimal_call(benchmark::State& state)
{
    const QString octets[] = {u"172"_s, u"16"_s, u"128"_s, u"14"_s};
    for (auto _ : state)
        benchmark::DoNotOptimize(decimal::dotted_to_decimal(octets[0], octets[1], octets[2], octets[3]));
}

void decimal_to_dotted_call(benchmark::State& state)
{
    const QString number = u"2886762510"_s;
    for (auto _ : state)
        benchmark::DoNotOptimize(decimal::decimal_to_dotted(number));
}

struct SubnetCase {
    qint16 mask_length;
    qint16 class_octets;
    std::array<QString, 4> host_bits;
};

SubnetCase subnet_case(qint16 mask_length, qint16 class_octets, std::array<QStringView, 4> octets)
{
    SubnetCase made{mask_length, class_octets, {}};
    for (std::size_t i = 0; i < 4; ++i)
        made.host_bits[i] = subnet::host_octet_bits(octets[i]);
    return made;
}

// Subnetting, supernetting and a host route, as the window's boxes hold them.
void compute_subnet_call(benchmark::State& state)
{
    const std::array<SubnetCase, 4> cases{
        subnet_case(26, 3, {u"192", u"168", u"1", u"77"}),
        subnet_case(8, 1, {u"10", u"0", u"0", u"0"}),
        subnet_case(20, 2, {u"172", u"16", u"128", u"14"}),
        subnet_case(32, 3, {u"200", u"1", u"2", u"3"}),
    };
    std::size_t n = 0;
    for (auto _ : state) {
        const SubnetCase& next = cases[n++ % cases.size()];
        benchmark::DoNotOptimize(subnet::compute_subnet(next.mask_length, next.class_octets, next.host_bits));
    }
}

struct PureFunction {
    const char* benchmark;
    const char* figure;
    void (*body)(benchmark::State&);
};

const PureFunction pure_functions[] = {
    {"octet_match_list", "octet_match_list, per call (mixed masks)", octet_match_list_call},
    {"compute_subnet", "subnet computation, per call (mixed masks)", compute_subnet_call},
    {"dotted_to_decimal", "dotted_to_decimal, per call", dotted_to_decimal_call},
    {"decimal_to_dotted", "decimal_to_dotted, per call", decimal_to_dotted_call},
};

} // namespace

std::vector<Figure> pure_function_figures()
{
    for (const PureFunction& function : pure_functions) {
        benchmark::RegisterBenchmark(function.benchmark, function.body)
            ->Unit(benchmark::kNanosecond)
            ->MinTime(0.2)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    }
    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::ClearRegisteredBenchmarks();

    std::vector<Figure> figures;
    for (const PureFunction& function : pure_functions) {
        Figure figure{.name = function.figure};
        if (const auto found = collector.medians.find(function.benchmark); found != collector.medians.end())
            figure.measured = found->second;
        else
            figure.missing = collector.failed[function.benchmark];
        figures.push_back(figure);
    }
    return figures;
}

} // namespace netcalc::bench
