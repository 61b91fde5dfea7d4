#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace netcalc::notation {

// A whole address found in pasted text: its four parts as written (leading
// zeros kept), and the mask length when a "/n" followed them.
struct PastedAddress {
    std::array<QString, 4> octets;
    std::optional<int> mask_length; // 1 to 32
};

// Reads pasted text as a whole address: white space around it ignored,
// then four parts of digits joined by full stops, and optionally "/" with a
// mask length of one or two digits from 1 to 32. The value of a part is
// not checked: the octet box it goes into deals with it as with typing.
// Full-width digits and the Chinese full stops count as the ASCII ones
// (folded_address_text), and the parts are given in ASCII.
// Anything else (three or five parts, an empty part, signs, blanks or
// other digits inside, a length of 0 or above 32) is no whole address.
std::optional<PastedAddress> read_pasted_address(QStringView text);

} // namespace netcalc::notation
