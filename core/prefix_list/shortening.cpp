#include "core/prefix_list/shortening.h"

#include "core/prefix_list/permitted_routes.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc::prefix_list {

std::optional<RoutesToShorten> routes_to_shorten(
    std::span<const PrefixListLine<address::V4>> list4, std::span<const PrefixListLine<address::V6>> list6)
{
    auto routes4 = permitted_routes<address::V4>(list4, most_routes_shortened);
    if (!routes4)
        return std::nullopt;
    auto routes6 = permitted_routes<address::V6>(list6, most_routes_shortened - routes4->size());
    if (!routes6)
        return std::nullopt;
    return RoutesToShorten{std::move(*routes4), std::move(*routes6)};
}

QString too_many_to_shorten_text() { return u"列表允许的路由多于 %1 条，不缩短"_s.arg(most_routes_shortened); }

} // namespace netcalc::prefix_list
