#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace netcalc::notation {

// The number a text begins with, read the way every box of the calculators
// is read: leading blanks skipped, an optional sign, digits, an optional
// decimal point with digits, an optional exponent ("1e3"). A text that does
// not begin with a number, and the empty text, give 0. "inf" and "nan" are
// not numbers. Magnitudes beyond a double's range give an infinity.
double numeric_value(QStringView text);

// A strict whole number: one to `most_digits` ASCII digits (leading zeros
// count as digits), nothing else; none otherwise. Callers fold full-width
// digits first and check the range they take. `most_digits` is at most 19.
std::optional<quint64> read_digits(QStringView text, int most_digits);

// A computed number as the boxes and captions show it: digits only for a
// whole number, "-" for a negative one, no group separators or blanks, at
// most 15 significant digits and the exponent form ("1.5E+20") where more
// would be needed. A number beyond a double's range shows as "溢出"
// (overflow).
QString decimal_text(double value);

// The text shown in place of a result that overflowed a double.
QString overflow_text();

} // namespace netcalc::notation
