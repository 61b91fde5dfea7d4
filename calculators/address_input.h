#pragma once

#include <span>

namespace netcalc {

class TextBox;

// Makes boxes that take an address, or the number of one, read it as a
// Chinese input method gives it: full-width digits and the Chinese full
// stops become the ASCII ones whether typed, committed by the input method
// or pasted, so the box shows what it computes with. Input methods that
// honour hints are asked for a number (digits and the full stop).
void take_address_characters(std::span<TextBox* const> boxes);

} // namespace netcalc
