#include "core/address/uint128.h"

#include <algorithm>

namespace netcalc::address {

QString decimal_text(Uint128 value)
{
    char digits[40];
    char* end = digits + sizeof digits;
    char* first = end;
    do {
        *--first = char('0' + int(value % 10));
        value /= 10;
    } while (value != 0);
    return QString::fromLatin1(first, end - first);
}

QString power_of_two_text(int exponent)
{
    exponent = std::clamp(exponent, 0, 128);
    if (exponent < 128)
        return decimal_text(Uint128(1) << exponent);
    // 2^128 = 2 * 2^127, doubled digit by digit.
    QString text = decimal_text(Uint128(1) << 127);
    int carry = 0;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const int doubled = (text[i].unicode() - u'0') * 2 + carry;
        text[i] = QChar(u'0' + doubled % 10);
        carry = doubled / 10;
    }
    if (carry != 0)
        text.prepend(QChar(u'0' + carry));
    return text;
}

std::optional<Uint128> read_decimal(QStringView text)
{
    if (text.isEmpty() || text.size() > 39)
        return std::nullopt;
    Uint128 value = 0;
    constexpr Uint128 most = ~Uint128(0);
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const unsigned digit = c.unicode() - u'0';
        if (value > (most - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

} // namespace netcalc::address
