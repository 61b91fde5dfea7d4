#pragma once

#include <cmath>
#include <optional>

namespace netcalc {

// Windows are designed in twips (1/1440 inch). At 96 dpi one logical pixel
// is 15 twips; Qt scales logical pixels for HiDPI screens itself.
inline constexpr double twips_per_pixel = 15.0;

// The pixel nearest to a position in twips, or nothing when the value is not
// a usable coordinate (not finite, or far beyond any screen).
inline std::optional<int> twips_to_pixels(double twips)
{
    constexpr double limit = 1.0e7; // about 660000 pixels
    if (!std::isfinite(twips) || std::abs(twips) > limit)
        return std::nullopt;
    return int(std::lround(twips / twips_per_pixel));
}

inline double pixels_to_twips(int pixels) { return pixels * twips_per_pixel; }

} // namespace netcalc
