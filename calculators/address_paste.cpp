#include "calculators/address_paste.h"

#include "core/notation/pasted_address.h"
#include "forms/text_box.h"

#include <array>

namespace netcalc {

void attach_address_paste(std::span<TextBox* const, 4> row, std::function<void(int)> set_mask_length)
{
    const std::array<TextBox*, 4> boxes{row[0], row[1], row[2], row[3]};
    for (TextBox* box : boxes) {
        box->set_paste_filter([boxes, set_mask_length](const QString& text) {
            const std::optional<notation::PastedAddress> address = notation::read_pasted_address(text);
            if (!address || (address->mask_length && !set_mask_length))
                return false;
            // In order, each write handled in full before the next: in the
            // subnet calculator box 0 may change the class and so the mask
            // length, which the pasted length then overrides.
            for (std::size_t i = 0; i < boxes.size(); ++i)
                boxes[i]->setText(address->octets[i]);
            if (address->mask_length)
                set_mask_length(*address->mask_length);
            return true;
        });
    }
}

} // namespace netcalc
