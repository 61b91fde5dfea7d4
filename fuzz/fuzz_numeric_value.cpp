// numeric_value reads the number a text begins with exactly as strtod reads
// that number alone, and never gives NaN.

#include "core/notation/number_text.h"
#include "fuzz/fuzz_input.h"

#include <cmath>
#include <string>

namespace {

bool is_digit(QChar c) { return c >= u'0' && c <= u'9'; }

// The number at the start of the text as plain ASCII, or "" when the text
// does not begin with one: leading blanks, a sign, digits, a fraction, and an
// exponent only where digits follow its letter and sign.
std::string accepted_number(QStringView text)
{
    qsizetype at = 0;
    while (
        at < text.size() && (text[at] == u' ' || text[at] == u'\t' || text[at] == u'\r' || text[at] == u'\n'))
        ++at;
    std::string number;
    const auto take_digits = [&] {
        qsizetype taken = 0;
        while (at < text.size() && is_digit(text[at])) {
            number.push_back(char(text[at++].unicode()));
            ++taken;
        }
        return taken;
    };
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        number.push_back(char(text[at++].unicode()));
    qsizetype mantissa_digits = take_digits();
    if (at < text.size() && text[at] == u'.') {
        number.push_back('.');
        ++at;
        mantissa_digits += take_digits();
    }
    if (mantissa_digits == 0)
        return {};
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        qsizetype after = at + 1;
        std::string exponent = "e";
        if (after < text.size() && (text[after] == u'+' || text[after] == u'-'))
            exponent.push_back(char(text[after++].unicode()));
        if (after < text.size() && is_digit(text[after])) {
            number += exponent;
            at = after;
            take_digits();
        }
    }
    return number;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::fuzz;
    const QString text = text_of(bytes_of(data, size));
    const double actual = netcalc::notation::numeric_value(text);
    CHECK(!std::isnan(actual));

    const std::string number = accepted_number(text);
    const double expected = number.empty() ? 0.0 : std::strtod(number.c_str(), nullptr);
    CHECK_EQ(actual, expected);
    CHECK_EQ(std::signbit(actual), std::signbit(expected));
    return 0;
}
