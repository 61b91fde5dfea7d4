#pragma once

#include "core/prefix_list/prefix_list_line.h"

#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace netcalc::prefix_list {

// A list is shortened from the routes it permits, listed one by one: at
// most this many, both families together.
inline constexpr std::size_t most_routes_shortened = 1'000'000;

// The routes a pasted list permits, each family's by length then address.
struct RoutesToShorten {
    std::vector<address::Block<address::V4>> routes4;
    std::vector<address::Block<address::V6>> routes6;
};

// The routes `list4` and `list6` permit, or nothing when together they are
// more than most_routes_shortened.
std::optional<RoutesToShorten> routes_to_shorten(
    std::span<const PrefixListLine<address::V4>> list4, std::span<const PrefixListLine<address::V6>> list6);

// Why a list is not shortened: "列表允许的路由多于 1000000 条，不缩短".
QString too_many_to_shorten_text();

} // namespace netcalc::prefix_list
