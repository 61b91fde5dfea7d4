#include "calculators/address_input.h"

#include "core/notation/address_characters.h"
#include "forms/text_box.h"

namespace netcalc {

void take_address_characters(std::span<TextBox* const> boxes)
{
    for (TextBox* box : boxes) {
        box->set_input_folding(notation::folded_address_char);
        box->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    }
}

} // namespace netcalc
