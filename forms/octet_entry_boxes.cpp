#include "forms/octet_entry_boxes.h"

#include "forms/text_box.h"
#include "forms/virtual_key.h"

namespace netcalc {

void attach_octet_entry_boxes(std::span<TextBox* const> boxes)
{
    const std::size_t count = boxes.size();
    for (std::size_t index = 0; index < count; ++index) {
        TextBox* box = boxes[index];
        TextBox* successor = boxes[(index + 1) % count];
        QObject::connect(
            box, &TextBox::gotFocus, box, [box] { box->select_range(0, int(box->text().size())); });
        QObject::connect(box, &TextBox::keyUp, box, [box, successor](int key_code) {
            if (key_code != vk_oem_period)
                return;
            // The box has already taken the full stop when the key comes up;
            // with the caret at the end it is the last character.
            const QString text = box->text();
            if (!text.isEmpty())
                box->setText(text.chopped(1));
            successor->setFocus(Qt::TabFocusReason);
        });
    }
}

} // namespace netcalc
