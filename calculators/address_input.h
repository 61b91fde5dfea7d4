#pragma once

#include <span>

namespace netcalc {

class TextBox;

// Makes boxes that take an address or a number (an octet, a count, a
// percentage, a process number) read it as a Chinese input method gives
// it: full-width digits and the Chinese full stops become the ASCII ones
// whether typed, committed by the input method or pasted, so the box shows
// what it computes with. Input methods that honour hints are asked for a
// number (digits and the full stop).
void take_address_characters(std::span<TextBox* const> boxes);

// Makes boxes whose text goes into device commands (a list's name or
// number, an interface) take ASCII for what a full-width input method
// gives: the full-width forms of the ASCII characters (U+FF01 to U+FF5E,
// "ｇｉ０／０"), the ideographic space and the Chinese full stops become
// their ASCII ones, so no full-width character reaches a command.
void take_command_characters(std::span<TextBox* const> boxes);

} // namespace netcalc
