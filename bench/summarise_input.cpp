// Writes the summarisation benchmark's input from a fixed seed, so every
// run and every machine gets the same file: COUNT random CIDR blocks, one a
// line, of prefix lengths 20 to 32 anywhere in the IPv4 address space, or
// with "6" random IPv6 prefixes of lengths 32 to 64 in 2000::/3, written
// as RFC 5952 compresses them.
//
//   ipv4-bench-summarise-input COUNT [SEED [6]]

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

// The eight groups in lower-case hex, the longest run of two or more zero
// groups (the first of equal runs) as "::".
void append_ipv6(std::string& out, const std::uint16_t (&groups)[8])
{
    int best = -1, best_length = 1;
    for (int i = 0; i < 8;) {
        int j = i;
        while (j < 8 && groups[j] == 0)
            ++j;
        if (j - i > best_length) {
            best = i;
            best_length = j - i;
        }
        i = j == i ? i + 1 : j;
    }
    char hex[8];
    for (int i = 0; i < 8; ++i) {
        if (i == best) {
            out += "::";
            i += best_length - 1;
            continue;
        }
        if (!out.empty() && out.back() != ':' && out.back() != '\n')
            out.push_back(':');
        out.append(hex, std::size_t(std::snprintf(hex, sizeof hex, "%x", unsigned(groups[i]))));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 2;
    const long count = std::strtol(argv[1], nullptr, 10);
    std::mt19937 random(argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : 19u);
    const bool ipv6 = argc > 3 && std::strcmp(argv[3], "6") == 0;
    std::uniform_int_distribution<int> length(ipv6 ? 32 : 20, ipv6 ? 64 : 32);
    std::string out;
    for (long i = 0; i < count; ++i) {
        const int n = length(random);
        if (ipv6) {
            std::uint64_t high = std::uint64_t(random()) << 32 | random();
            high = (high & (~std::uint64_t(0) << (64 - n))) >> 3 | (std::uint64_t(1) << 61);
            high &= ~std::uint64_t(0) << (64 - n);
            const std::uint16_t groups[8] = {std::uint16_t(high >> 48), std::uint16_t(high >> 32),
                std::uint16_t(high >> 16), std::uint16_t(high), 0, 0, 0, 0};
            append_ipv6(out, groups);
            out += '/' + std::to_string(n) + '\n';
            continue;
        }
        const std::uint32_t address = std::uint32_t(random()) & (0xFFFFFFFFu << (32 - n));
        char line[24];
        const int size = std::snprintf(line, sizeof line, "%u.%u.%u.%u/%d\n", address >> 24, (address >> 16) & 255,
            (address >> 8) & 255, address & 255, n);
        out.append(line, std::size_t(size));
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
