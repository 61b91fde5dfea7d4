#include "bench/figure_table.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace netcalc::bench {
namespace {

std::string format(const char* pattern, double value, const char* unit)
{
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), pattern, value);
    return std::string(text.data()) + unit;
}

std::string time_text(double ns)
{
    if (ns < 1e3)
        return format("%.1f", ns, " ns");
    if (ns < 1e6)
        return format("%.1f", ns / 1e3, " µs");
    if (ns < 1e9)
        return format("%.2f", ns / 1e6, " ms");
    return format("%.2f", ns / 1e9, " s");
}

std::string quantity_text(Quantity quantity, double value)
{
    if (quantity == Quantity::Memory)
        return format("%.1f", value / (1024.0 * 1024.0), " MiB");
    return time_text(value);
}

std::optional<double> ratio_of(const Figure& figure)
{
    if (figure.paired_ratio)
        return figure.paired_ratio;
    if (!figure.measured || !figure.floor || *figure.floor <= 0)
        return std::nullopt;
    return *figure.measured / *figure.floor;
}

std::string goal_text(const Figure& figure)
{
    switch (figure.goal) {
    case Goal::None:
        return "—";
    case Goal::RatioAtMost:
        return format("≤ %.2f", figure.goal_value, "× floor");
    case Goal::Below:
        return "< " + quantity_text(figure.quantity, figure.goal_value);
    }
    return {};
}

std::string met_text(const Figure& figure)
{
    if (!figure.measured)
        return "missing";
    switch (figure.goal) {
    case Goal::None:
        return "—";
    case Goal::RatioAtMost: {
        const auto ratio = ratio_of(figure);
        if (!ratio)
            return "missing";
        return *ratio <= figure.goal_value ? "yes" : "NO";
    }
    case Goal::Below:
        return *figure.measured < figure.goal_value ? "yes" : "NO";
    }
    return {};
}

// Columns line up by characters, not bytes: µ, ≤, × and — are one column
// wide each.
std::size_t display_width(const std::string& text)
{
    return std::size_t(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

std::string figure_table(const std::vector<Figure>& figures)
{
    using Row = std::array<std::string, 6>;
    std::vector<Row> rows{{"figure", "measured", "floor", "ratio", "goal", "met?"}};
    for (const Figure& figure : figures) {
        Row row;
        row[0] = figure.name;
        row[1] = figure.measured ? quantity_text(figure.quantity, *figure.measured)
                                 : "missing: " + figure.missing;
        row[2] = figure.floor ? quantity_text(figure.quantity, *figure.floor) : "—";
        const auto ratio = ratio_of(figure);
        row[3] = ratio ? format("%.3f", *ratio, "×") : "—";
        if (figure.paired_ratio) {
            row[3] += " (" + format("%.3f", figure.ratio_low, "–") + format("%.3f", figure.ratio_high, ", ")
                + std::to_string(figure.pairs) + " pairs)";
        }
        row[4] = goal_text(figure);
        row[5] = met_text(figure);
        rows.push_back(row);
    }

    std::array<std::size_t, 6> widths{};
    for (const Row& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], display_width(row[c]));
    }
    std::string table;
    const auto append_row = [&](const Row& row) {
        table += '|';
        for (std::size_t c = 0; c < row.size(); ++c)
            table += ' ' + row[c] + std::string(widths[c] - display_width(row[c]), ' ') + " |";
        table += '\n';
    };
    append_row(rows.front());
    table += '|';
    for (const std::size_t width : widths)
        table += std::string(width + 2, '-') + '|';
    table += '\n';
    for (std::size_t r = 1; r < rows.size(); ++r)
        append_row(rows[r]);
    return table;
}

} // namespace netcalc::bench
