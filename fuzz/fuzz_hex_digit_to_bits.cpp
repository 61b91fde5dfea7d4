// hex_digit_to_bits gives the four bits of the last non-blank character when
// it is an upper-case hexadecimal digit, and "" for anything else.

#include "core/notation/ip_routines.h"
#include "fuzz/fuzz_input.h"

using namespace Qt::Literals::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::fuzz;
    const QString text = text_of(bytes_of(data, size));
    const QString bits = netcalc::notation::hex_digit_to_bits(text);

    qsizetype last = text.size() - 1;
    while (last >= 0 && text[last] == u' ')
        --last;
    const QString digits = u"0123456789ABCDEF"_s;
    const qsizetype nibble = last < 0 ? -1 : digits.indexOf(text[last]);
    const QString expected = nibble < 0 ? QString() : QString::number(nibble, 2).rightJustified(4, u'0');
    CHECK_EQ(bits, expected);
    return 0;
}
