#include "bench/ipv6_figures.h"

#include "bench/child_process.h"
#include "bench/samples.h"
#include "core/ipv6/subnet_split.h"

#include <fcntl.h>
#include <random>
#include <string>
#include <unistd.h>

namespace netcalc::bench {
namespace {

// Seeded ADDRESS/LENGTH lines, a quarter of them in 2001:db8::/32, written
// to a temporary file: its path, empty when it could not be written.
std::string write_ipv6_batch(int count)
{
    char path[] = "/tmp/ipv4-bench-ipv6-XXXXXX";
    const int descriptor = mkstemp(path);
    if (descriptor < 0)
        return {};
    std::mt19937_64 random(20270104);
    std::uniform_int_distribution<int> length(0, 128);
    std::string chunk;
    bool written = true;
    char line[64];
    for (int i = 0; i < count && written; ++i) {
        const std::uint64_t high = i % 4 == 0 ? 0x20010db800000000ull | (random() & 0xFFFFFFFFull) : random();
        const std::uint64_t low = random();
        std::snprintf(line, sizeof line, "%x:%x:%x:%x:%x:%x:%x:%x/%d\n", unsigned(high >> 48), unsigned(high >> 32 & 0xFFFF),
            unsigned(high >> 16 & 0xFFFF), unsigned(high & 0xFFFF), unsigned(low >> 48), unsigned(low >> 32 & 0xFFFF),
            unsigned(low >> 16 & 0xFFFF), unsigned(low & 0xFFFF), length(random));
        chunk += line;
        if (chunk.size() > (1 << 16) || i + 1 == count) {
            written = write(descriptor, chunk.data(), chunk.size()) == ssize_t(chunk.size());
            chunk.clear();
        }
    }
    close(descriptor);
    if (!written) {
        unlink(path);
        return {};
    }
    return path;
}

// A page of 20 subnets of ::/0 split into /128s from subnet `from`, 10,000
// times: the median of 15 such runs.
double page_time(ipv6::Uint128 from)
{
    const ipv6::SubnetSplit split = (ipv6::split_block({0, 0}, 128)).value();
    Samples samples;
    std::size_t kept = 0;
    for (int run = 0; run < 15; ++run) {
        samples.add(time_once([&] {
            for (int i = 0; i < 10000; ++i)
                kept += ipv6::subnet_page(split, from, 20).size();
        }));
    }
    return kept == 0 ? 0 : samples.median();
}

} // namespace

std::vector<Figure> ipv6_figures(const std::filesystem::path& program, int calls, int lines)
{
    const std::string toolkit = program.string();
    std::vector<Figure> figures;

    Figure call{.name = "ipv6, one call, whole process, vs one subnet call", .goal = Goal::RatioAtMost, .goal_value = 1.1};
    measure_pair(call, {toolkit, "ipv6", "2001:db8:1:2::77/64"}, {toolkit, "subnet", "192.168.1.77/26"}, calls, "/dev/null",
        calls > 1);
    figures.push_back(call);

    const std::string count = std::to_string(lines);
    Figure python{.name = "ipv6 --json, " + count + " lines, vs Python ipaddress",
        .goal = Goal::RatioAtMost,
        .goal_value = 0.1};
    const std::string batch = write_ipv6_batch(lines);
    if (batch.empty())
        python.missing = "no temporary file";
    else if (!timed_run({"python3", "-c", "import ipaddress"}))
        python.missing = "no python3";
    else // Python takes a minute and a half: one run each.
        measure_pair(python, {toolkit, "ipv6", "--json", "-"}, {"python3", IPV4_IPV6_IPADDRESS_BATCH}, 1, batch, false);
    if (!batch.empty())
        unlink(batch.c_str());
    figures.push_back(python);

    Figure page{.name = "ipv6 subnet page of ::/0 into /128s, K = 2^128 - 20 vs K = 0",
        .goal = Goal::RatioAtMost,
        .goal_value = 1.1};
    (void)page_time(0);
    page.floor = page_time(0);
    page.measured = page_time(~ipv6::Uint128(0) - 19);
    figures.push_back(page);
    return figures;
}

} // namespace netcalc::bench
