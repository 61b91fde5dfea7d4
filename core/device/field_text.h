#pragma once

#include "core/notation/address_characters.h"
#include "core/notation/number_text.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace netcalc::device {

// The names and numbers a user types into a device command, read the way
// the device would take them. These helpers serve both the route
// summarisation's and the ACL generator's commands.

// `text` as a command may hold it: its compatibility forms folded (an input
// method in full-width mode commits "１０" for "10" and U+3000 for a blank)
// and the blanks around it dropped. What is left may still be refused.
inline QString folded_field(QStringView text)
{
    return text.toString().normalized(QString::NormalizationForm_KC).trimmed();
}

// The decimal number `text` (already folded) spells when it is digits only
// and lies in [least, most]; nothing otherwise (a sign, a blank, a letter).
inline std::optional<std::uint32_t> number_in(QStringView text, std::uint32_t least, std::uint32_t most)
{
    const std::optional<quint64> value = notation::read_digits(text, 10);
    if (!value || *value < least || *value > most)
        return std::nullopt;
    return std::uint32_t(*value);
}

// True when `name` (already folded) is one word a device takes as a name:
// printable ASCII with no blank, no quotation mark (which the devices read
// as quoting) and no "?" (which opens their command-line help).
inline bool is_plain_name(QStringView name)
{
    for (const QChar c : name)
        if (c.unicode() <= u' ' || c.unicode() > u'~' || c == u'"' || c == u'?')
            return false;
    return !name.isEmpty();
}

// An OSPF area as the devices write it: a decimal 0–4294967295 or a dotted
// quad; `text` is folded here (full-width digits and full stops too).
// Nothing when it is neither.
inline std::optional<QString> ospf_area(QStringView text)
{
    const QString folded = notation::folded_address_text(folded_field(text));
    if (const auto number = number_in(folded, 0, 4294967295u))
        return QString::number(*number);
    const auto parts = QStringView(folded).split(u'.');
    if (parts.size() != 4)
        return std::nullopt;
    QString dotted;
    for (const QStringView part : parts) {
        const auto octet = part.size() <= 3 ? number_in(part, 0, 255) : std::nullopt;
        if (!octet)
            return std::nullopt;
        if (!dotted.isEmpty())
            dotted += u'.';
        dotted += QString::number(*octet);
    }
    return dotted;
}

} // namespace netcalc::device
