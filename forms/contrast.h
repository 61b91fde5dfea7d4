#pragma once

class QColor;

namespace netcalc {

// The WCAG contrast ratio of two colours, from 1 (equal) to 21 (black on
// white).
double contrast_ratio(const QColor& a, const QColor& b);

// What WCAG asks of a control's boundary and of a focus indicator against
// the colours around it.
inline constexpr double visible_contrast = 3.0;

// The colour nearest to `around` on the way to `ink` that stands out from
// `around` by 3:1; `ink` itself when nothing short of it does. `ink` is a
// text colour of the palette, which readable schemes hold well apart from
// its background.
QColor visible_against(const QColor& around, const QColor& ink);

} // namespace netcalc
