#pragma once

#include <span>

namespace netcalc {

class TextBox;

// Makes a row of octet boxes take an address the way it is written: a box
// that gets the focus selects its whole text, and the full stop of the main
// keyboard moves on to the next box (the last box leads back to the first)
// instead of staying in the text. The keypad's decimal point types a point
// like any other character.
void attach_octet_entry_boxes(std::span<TextBox* const> boxes);

} // namespace netcalc
