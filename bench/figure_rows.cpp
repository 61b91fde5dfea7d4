#include "bench/figure_rows.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace netcalc::bench {
namespace {

constexpr std::string_view missing_field = "missing\t";

std::string one_field(std::string text)
{
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

// from_chars and to_chars ignore the locale, which Qt sets from the
// environment in the driver.
std::string number_text(double value)
{
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), written.ptr);
}

std::optional<double> number_of(std::string_view text)
{
    double value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec != std::errc{} || read.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<Figure> figure_of(std::string_view line)
{
    const std::size_t first_tab = line.find('\t');
    if (first_tab == 0 || first_tab == std::string_view::npos)
        return std::nullopt;
    Figure figure{.name = std::string(line.substr(0, first_tab))};
    const std::string_view rest = line.substr(first_tab + 1);
    if (rest.substr(0, missing_field.size()) == missing_field) {
        figure.missing = std::string(rest.substr(missing_field.size()));
        return figure;
    }
    const std::size_t floor_tab = rest.find('\t');
    figure.measured = number_of(rest.substr(0, floor_tab));
    if (!figure.measured)
        return std::nullopt;
    if (floor_tab == std::string_view::npos)
        return figure;
    const std::string_view ratio = rest.substr(floor_tab + 1);
    const std::size_t goal_tab = ratio.find('\t');
    if (goal_tab == std::string_view::npos)
        return std::nullopt;
    figure.floor = number_of(ratio.substr(0, goal_tab));
    const auto goal = number_of(ratio.substr(goal_tab + 1));
    if (!figure.floor || !goal)
        return std::nullopt;
    figure.goal = Goal::RatioAtMost;
    figure.goal_value = *goal;
    return figure;
}

} // namespace

std::string figure_rows(const std::vector<Figure>& figures)
{
    std::string rows;
    for (const Figure& figure : figures) {
        rows += one_field(figure.name) + '\t';
        if (figure.measured) {
            rows += number_text(*figure.measured);
            if (figure.floor && figure.goal == Goal::RatioAtMost)
                rows += '\t' + number_text(*figure.floor) + '\t' + number_text(figure.goal_value);
        } else
            rows += std::string(missing_field) + one_field(figure.missing);
        rows += '\n';
    }
    return rows;
}

std::vector<Figure> parse_figure_rows(std::string_view rows)
{
    std::vector<Figure> figures;
    while (!rows.empty()) {
        const std::size_t end = std::min(rows.find('\n'), rows.size());
        if (auto figure = figure_of(rows.substr(0, end)))
            figures.push_back(std::move(*figure));
        rows.remove_prefix(std::min(end + 1, rows.size()));
    }
    return figures;
}

} // namespace netcalc::bench
