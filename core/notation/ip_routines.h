#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace netcalc::notation {

// Conversions between the notations the subnet calculator shows an address
// in: octet values, bit strings (most significant bit first, only "1" is a
// one bit) and dotted-quad text. Blanks are U+0020 spaces.

// The first eight characters of the trimmed text read as a base-2 number of
// their own length: "101" is 5, not 160; characters after the eighth are
// ignored and the empty text is 0.
qint16 bits_to_value(QStringView bits);

// The eight-character bit string of an octet. Values above 255 are first
// reduced modulo 255 (so 256 gives 00000001); negative values take the bits
// of the first and last hexadecimal digits of their 16-bit two's complement.
QString octet_to_bits(qint16 value);

// The four bits of the last non-blank character of the text, an upper-case
// hexadecimal digit; anything else (lower case included) gives "".
QString hex_digit_to_bits(QStringView digit);

// The dotted-quad mask with the given number of leading one bits, or no
// value for a length outside 0..32.
[[nodiscard]] std::optional<QString> mask_length_to_dotted(qint16 length);

// The dotted quad of a 32-character bit string, eight characters an octet.
// A short text gives short (or empty) slices, each read by bits_to_value;
// characters after the 32nd are ignored.
QString bits_to_dotted(QStringView bits);

} // namespace netcalc::notation
