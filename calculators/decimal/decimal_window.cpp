#include "calculators/decimal/decimal_window.h"

#include "calculators/address_input.h"
#include "calculators/address_paste.h"
#include "calculators/decimal/decimal_design.h"
#include "core/decimal/decimal_conversion.h"
#include "forms/octet_entry_boxes.h"
#include "forms/simple_controls.h"
#include "forms/text_box.h"

namespace netcalc {

namespace names = decimal_names;

DecimalWindow::DecimalWindow(WindowManager& manager) : Window(manager, decimal_design())
{
    build(decimal_controls());

    m_octets = require_array<TextBox, names::octet_count>(names::octets);
    attach_octet_entry_boxes(m_octets);
    attach_address_paste(m_octets);

    auto* decimal_result = require<TextBox>(names::decimal_result);
    auto* decimal_input = require<TextBox>(names::decimal_input);
    // The decimal number of an address is read the same way.
    take_address_characters(m_octets);
    take_address_characters(std::array{decimal_input});
    auto* dotted_result = require<TextBox>(names::dotted_result);

    connect(require<CommandButton>(names::to_decimal), &QPushButton::clicked, this, [this, decimal_result] {
        decimal_result->setText(decimal::dotted_to_decimal(
            m_octets[0]->text(), m_octets[1]->text(), m_octets[2]->text(), m_octets[3]->text()));
    });
    connect(require<CommandButton>(names::to_dotted), &QPushButton::clicked, this,
        [decimal_input, dotted_result] { dotted_result->setText(decimal::decimal_to_dotted(decimal_input->text())); });
    connect_menu_command(names::menu);
    connect_exit_command(names::exit);
}

} // namespace netcalc
