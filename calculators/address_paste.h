#pragma once

#include <functional>
#include <span>

namespace netcalc {

class TextBox;

// Lets a row of four octet boxes take a whole address pasted into any one
// of them ("10.1.2.3", blanks around it ignored): its parts go into the
// row from its first box on, each written as the box's text, so that each
// box's Change runs as it does for a typed octet. With
// `set_mask_length`, a trailing "/n" (1 to 32) is then passed to it; a
// row without one takes no such text. Any other pasted text goes into the
// box as usual.
void attach_address_paste(std::span<TextBox* const, 4> row, std::function<void(int)> set_mask_length = {});

} // namespace netcalc
