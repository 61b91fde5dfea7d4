// Writes the summarisation benchmark's input: COUNT random CIDR blocks, one
// a line, of prefix lengths 20 to 32 anywhere in the address space, from a
// fixed seed so every run and every machine gets the same file.
//
//   ipv4-bench-summarise-input COUNT [SEED]

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 2;
    const long count = std::strtol(argv[1], nullptr, 10);
    std::mt19937 random(argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : 19u);
    std::uniform_int_distribution<int> length(20, 32);
    std::string out;
    for (long i = 0; i < count; ++i) {
        const int n = length(random);
        const std::uint32_t address = std::uint32_t(random()) & (0xFFFFFFFFu << (32 - n));
        char line[24];
        const int size = std::snprintf(line, sizeof line, "%u.%u.%u.%u/%d\n", address >> 24, (address >> 16) & 255,
            (address >> 8) & 255, address & 255, n);
        out.append(line, std::size_t(size));
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
