// Writes the route-diff benchmark's two tables, before and after a change,
// as Internet-size tables: V4 IPv4 routes (mostly /24s, /8 to /24) and V6
// IPv6 routes (mostly /48s, /19 to /48, in 2000::/3), each with one of
// eight next hops, as the plain "PREFIX NEXT-HOP" lines; in the second
// table one route in a hundred changed: a third of those with another next
// hop, a third removed, a third replaced by a longer prefix of its own. A
// fixed seed gives every run and every machine the same files.
//
//   ipv4-bench-route-tables V4 V6 BEFORE AFTER

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

void append_v4(std::string& out, std::uint32_t address, int length, int hop)
{
    char line[48];
    const int size = std::snprintf(line, sizeof line, "%u.%u.%u.%u/%d 192.0.2.%d\n", address >> 24,
        (address >> 16) & 255, (address >> 8) & 255, address & 255, length, hop + 1);
    out.append(line, std::size_t(size));
}

void append_v6(std::string& out, std::uint64_t high, int length, int hop)
{
    char line[64];
    const int size = std::snprintf(line, sizeof line, "%x:%x:%x::/%d 2001:db8::%d\n", unsigned(high >> 48),
        unsigned((high >> 32) & 0xffff), unsigned((high >> 16) & 0xffff), length, hop + 1);
    out.append(line, std::size_t(size));
}

bool write_file(const char* path, const std::string& text)
{
    std::FILE* file = std::fopen(path, "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 5)
        return 2;
    const long v4 = std::strtol(argv[1], nullptr, 10);
    const long v6 = std::strtol(argv[2], nullptr, 10);
    std::mt19937_64 random(2027);
    std::uniform_int_distribution<int> hop(0, 7);
    std::uniform_int_distribution<int> change(0, 299); // 0, 1, 2: the one in a hundred
    std::string before;
    std::string after;
    for (long i = 0; i < v4; ++i) {
        const int length = random() % 4 == 0 ? 8 + int(random() % 16) : 24;
        const std::uint32_t address = std::uint32_t(random()) & (0xFFFFFFFFu << (32 - length));
        const int next = hop(random);
        append_v4(before, address, length, next);
        switch (change(random)) {
        case 0: append_v4(after, address, length, (next + 1) % 8); break;
        case 1: break;
        case 2: append_v4(after, address, length == 32 ? 32 : length + 1, next); break;
        default: append_v4(after, address, length, next);
        }
    }
    for (long i = 0; i < v6; ++i) {
        const int length = random() % 4 == 0 ? 19 + int(random() % 29) : 48;
        const std::uint64_t high = ((random() & 0x1FFFFFFFFFFFFFFFull) | 0x2000000000000000ull)
            & (~0ull << (64 - length));
        const int next = hop(random);
        append_v6(before, high, length, next);
        switch (change(random)) {
        case 0: append_v6(after, high, length, (next + 1) % 8); break;
        case 1: break;
        case 2: append_v6(after, high, length + 1, next); break;
        default: append_v6(after, high, length, next);
        }
    }
    return write_file(argv[3], before) && write_file(argv[4], after) ? 0 : 1;
}
