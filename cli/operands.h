#pragma once

#include "core/notation/parsed.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

namespace netcalc::cli {

// Strict readers of the command line's operands. The windows correct what
// is typed into their boxes; a script must never get a silently altered
// answer, so these refuse anything that is not exactly what they read.
// Each gives its value or a complaint: one Chinese line that quotes the
// operand (shortened when very long, control characters shown as "�") and
// says what is wrong. Operands are folded (full-width digits and Chinese
// full stops to ASCII) before they come here.

using notation::Parsed;

using Octets = std::array<int, 4>;

// Four parts of one to three ASCII digits joined by ".", each 0 to 255,
// none with a leading zero.
Parsed<Octets> parse_address(QStringView text);

// An address with an optional "/LENGTH", LENGTH one or two digits, 1 to 32.
struct AddressAndLength {
    Octets address;
    int length = 0; // 0 when the operand has none
};
Parsed<AddressAndLength> parse_address_and_length(QStringView text);

// A dotted netmask whose one bits are contiguous and at least one: its
// length, 1 to 32.
Parsed<int> parse_netmask(QStringView text);

// A whole decimal number of ASCII digits, 0 to 4294967295.
Parsed<std::uint32_t> parse_decimal(QStringView text);

// `text` as the readers take it: full-width digits, Chinese full stops and
// the full-width slash "／" folded to ASCII. The frame folds every operand
// and option value so. A text with nothing to fold comes back as itself.
QString folded_operand(const QString& text);

// The operand as a complaint quotes it: “text”.
QString quoted(QStringView text);

// Why the file `name` could not be opened for reading, as a complaint:
// "无法读取 “name”：没有这个文件" (or that it is a directory, or unreadable).
QString unreadable_file_complaint(const QString& name);

// The octets as a dotted quad.
QString dotted(const Octets& octets);

} // namespace netcalc::cli
