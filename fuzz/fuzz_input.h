#pragma once

// Turns libFuzzer's bytes into the arguments of the functions under test, and
// stops the run with a readable message when an invariant does not hold.
//
// Inputs are text so that the seed corpora stay readable: one argument per
// line, numbers read with strtod in the C locale (a fuzz executable never
// calls setlocale), which also reaches "inf", "nan", "-0" and every other
// double through hexadecimal forms such as "0x1p-1074".

#include <QString>
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace netcalc::fuzz {

inline std::string_view bytes_of(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// Invalid UTF-8 arrives as U+FFFD, as it would from a paste.
inline QString text_of(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// The input cut at line feeds into exactly `count` lines: missing lines are
// empty, and the last line keeps any further line feeds.
inline std::vector<std::string_view> lines_of(std::string_view bytes, std::size_t count)
{
    std::vector<std::string_view> lines;
    while (lines.size() + 1 < count) {
        const auto end = bytes.find('\n');
        if (end == std::string_view::npos)
            break;
        lines.push_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
    }
    lines.push_back(bytes);
    lines.resize(count);
    return lines;
}

inline double double_of(std::string_view line)
{
    const std::string text(line);
    return std::strtod(text.c_str(), nullptr);
}

// Any integer, wrapped to 16 bits, so "65535" and "-1" are the same value.
inline std::int16_t int16_of(std::string_view line)
{
    const std::string text(line);
    const auto wide = static_cast<unsigned long long>(std::strtoll(text.c_str(), nullptr, 10));
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(wide & 0xFFFFu));
}

inline std::string describe(const QString& text) { return '"' + text.toStdString() + '"'; }
inline std::string describe(QStringView text) { return describe(text.toString()); }
inline std::string describe(double value)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}
inline std::string describe(long long value) { return std::to_string(value); }
inline std::string describe(int value) { return std::to_string(value); }
inline std::string describe(bool value) { return value ? "true" : "false"; }

[[noreturn]] inline void fail(const char* condition, const char* file, int line, const std::string& detail)
{
    std::fprintf(stderr, "\n%s:%d: invariant failed: %s\n%s\n", file, line, condition, detail.c_str());
    std::fflush(stderr);
    __builtin_trap();
}

} // namespace netcalc::fuzz

// CHECK(condition), CHECK_WITH(condition, detail) and CHECK_EQ(actual,
// expected) trap on violation, so libFuzzer records the input as a crash.
#define CHECK_WITH(condition, detail)                                                                        \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            ::netcalc::fuzz::fail(#condition, __FILE__, __LINE__, (detail));                                    \
    } while (false)

#define CHECK(condition) CHECK_WITH(condition, std::string())

#define CHECK_EQ(actual, expected)                                                                           \
    do {                                                                                                     \
        const auto& check_actual_ = (actual);                                                                \
        const auto& check_expected_ = (expected);                                                            \
        if (!(check_actual_ == check_expected_))                                                             \
            ::netcalc::fuzz::fail(#actual " == " #expected, __FILE__, __LINE__,                                 \
                "  actual:   " + ::netcalc::fuzz::describe(check_actual_)                                       \
                    + "\n  expected: " + ::netcalc::fuzz::describe(check_expected_));                           \
    } while (false)
