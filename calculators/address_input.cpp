#include "calculators/address_input.h"

#include "core/notation/address_characters.h"
#include "forms/text_box.h"

namespace netcalc {
namespace {

QChar folded_command_char(QChar c)
{
    const char16_t code = c.unicode();
    if (code >= u'\uFF01' && code <= u'\uFF5E')
        return QChar(char16_t(code - 0xFEE0));
    if (code == u'\u3000')
        return u' ';
    return notation::folded_address_char(c);
}

} // namespace

void take_address_characters(std::span<TextBox* const> boxes)
{
    for (TextBox* box : boxes) {
        box->set_input_folding(notation::folded_address_char);
        box->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    }
}

} // namespace netcalc

namespace netcalc {

void take_command_characters(std::span<TextBox* const> boxes)
{
    for (TextBox* box : boxes)
        box->set_input_folding(folded_command_char);
}

} // namespace netcalc
