#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace netcalc {

// The scale factors a window can be drawn at: below half size the texts
// are no longer readable, beyond eight times no screen holds a window.
inline constexpr double smallest_scale_factor = 0.5;
inline constexpr double largest_scale_factor = 8.0;

// The factor a scale-factor text gives a window: the number held between
// the smallest and largest factor, or none when the text is no positive,
// finite number (Qt would then draw no window at all).
std::optional<double> usable_scale_factor(QStringView text);

// A QT_SCREEN_SCALE_FACTORS list ("NAME=FACTOR;..." or "FACTOR;...") with
// every factor made usable: held in range, or 1 where it is no number. An
// entry stays in its place, since a factor without a name counts by its
// position.
QString usable_screen_scale_factors(QStringView list);

// Makes QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS usable (a factor that
// is no number is dropped), saying on standard error what changed. Call it
// before the QApplication is made, which reads them.
void make_scale_factors_usable();

} // namespace netcalc
