#include "core/notation/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::notation {
namespace {

bool is_digit(QChar c) { return c >= u'0' && c <= u'9'; }

bool is_leading_blank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

} // namespace

std::optional<quint64> read_digits(QStringView text, int most_digits)
{
    if (text.isEmpty() || text.size() > most_digits)
        return std::nullopt;
    quint64 value = 0;
    for (const QChar c : text) {
        if (!is_digit(c))
            return std::nullopt;
        value = value * 10 + quint64(c.unicode() - u'0');
    }
    return value;
}

double numeric_value(QStringView text)
{
    qsizetype pos = 0;
    const qsizetype size = text.size();
    while (pos < size && is_leading_blank(text[pos]))
        ++pos;

    bool negative = false;
    if (pos < size && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    // The number is collected as plain ASCII so that reading it never
    // depends on the user's locale.
    std::string whole;
    while (pos < size && is_digit(text[pos]))
        whole.push_back(char(text[pos++].unicode()));
    std::string fraction;
    if (pos < size && text[pos] == u'.') {
        ++pos;
        while (pos < size && is_digit(text[pos]))
            fraction.push_back(char(text[pos++].unicode()));
    }
    if (whole.empty() && fraction.empty())
        return 0.0;

    // An exponent counts only when digits follow it: "5e" and "5e+" are 5.
    long exponent = 0;
    if (pos < size && (text[pos] == u'e' || text[pos] == u'E')) {
        qsizetype at = pos + 1;
        bool exponent_negative = false;
        if (at < size && (text[at] == u'+' || text[at] == u'-')) {
            exponent_negative = text[at] == u'-';
            ++at;
        }
        while (at < size && is_digit(text[at])) {
            // Saturate: anything past a few thousand is out of range anyway.
            exponent = std::min(exponent * 10 + (text[at].unicode() - u'0'), 100000L);
            ++at;
        }
        if (exponent_negative)
            exponent = -exponent;
    }

    std::string number = negative ? "-" : "";
    number += whole.empty() ? "0" : whole;
    if (!fraction.empty())
        number += '.' + fraction;
    if (exponent != 0)
        number += 'e' + std::to_string(exponent);

    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc::result_out_of_range)
        return value;

    // Out of range: from_chars leaves the value alone, so decide between
    // overflow and underflow from the position of the first significant
    // digit.
    long magnitude = 0;
    const auto first_whole = whole.find_first_not_of('0');
    if (first_whole != std::string::npos) {
        magnitude = long(whole.size() - first_whole);
    } else {
        const auto first_fraction = fraction.find_first_not_of('0');
        magnitude = first_fraction == std::string::npos ? -100000L : -long(first_fraction);
    }
    const double infinity = std::numeric_limits<double>::infinity();
    if (magnitude + exponent > 0)
        return negative ? -infinity : infinity;
    return negative ? -0.0 : 0.0;
}

QString overflow_text() { return u"溢出"_s; }

QString decimal_text(double value)
{
    if (!std::isfinite(value))
        return overflow_text();
    if (value == 0.0)
        return u"0"_s; // never "-0"

    // Whole numbers below 10^15 are shown with every digit.
    if (std::abs(value) < 1e15 && value == std::trunc(value))
        return QString::number(value, 'f', 0);

    QString text = QString::number(value, 'G', 15);
    if (std::abs(value) < 1.0e308 || std::isfinite(numeric_value(text)))
        return text;
    // Within a hair of the largest double, rounding to 15 digits lands
    // beyond it; cutting the digits instead keeps a number that reads back.
    const QString exact = QString::number(value, 'e', 16); // d.dddddddddddddddde+308
    const qsizetype exponent = exact.indexOf(u'e');
    QString mantissa = exact.first(exponent);
    mantissa.truncate(mantissa.indexOf(u'.') + 15);
    while (mantissa.endsWith(u'0'))
        mantissa.chop(1);
    if (mantissa.endsWith(u'.'))
        mantissa.chop(1);
    return mantissa + u'E' + exact.sliced(exponent + 1);
}

} // namespace netcalc::notation
