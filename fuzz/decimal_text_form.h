#pragma once

#include <QStringView>

namespace netcalc::fuzz {

// The form every number shown by the calculators takes: an optional "-",
// digits, an optional fraction, an optional exponent ("1.5E+20"); no blank,
// no group separator, no "+" in front.
inline bool is_decimal_text(QStringView text)
{
    qsizetype at = 0;
    const auto digits = [&] {
        const qsizetype start = at;
        while (at < text.size() && text[at] >= u'0' && text[at] <= u'9')
            ++at;
        return at > start;
    };
    if (at < text.size() && text[at] == u'-')
        ++at;
    if (!digits())
        return false;
    if (at < text.size() && text[at] == u'.') {
        ++at;
        if (!digits())
            return false;
    }
    if (at < text.size() && text[at] == u'E') {
        ++at;
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
            ++at;
        if (!digits())
            return false;
    }
    return at == text.size();
}

// Digits of a non-negative whole number without leading zeros.
inline bool is_plain_whole_number(QStringView text)
{
    if (text.isEmpty() || (text.size() > 1 && text[0] == u'0'))
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace netcalc::fuzz
