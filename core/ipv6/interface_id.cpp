#include "core/ipv6/interface_id.h"

#include "core/notation/line_note.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc::ipv6 {
namespace {

constexpr char mac_hex_digits[] = "0123456789abcdef";

// Octets `first` to `last` (0-based, inclusive) of an 8-octet value,
// joined by ":".
QString octets_text(quint64 value, int octets, int first, int last)
{
    QString text;
    for (int i = first; i <= last; ++i) {
        if (i > first)
            text += u':';
        const int octet = int(value >> (8 * (octets - 1 - i))) & 0xFF;
        text += QLatin1Char(mac_hex_digits[octet >> 4]);
        text += QLatin1Char(mac_hex_digits[octet & 0xF]);
    }
    return text;
}

} // namespace

notation::Parsed<Mac> read_mac(QStringView given)
{
    const QString text = folded_ipv6_text(given.trimmed());
    const auto refuse = [given] {
        return notation::refused(notation::quoted_excerpt(given)
            + u"：不是 MAC 地址（如 00:1A:2B:3C:4D:5E、00-1A-2B-3C-4D-5E、001a.2b3c.4d5e 或 001a-2b3c-4d5e）"_s);
    };
    // Six pairs or three quads, one separator throughout.
    const bool pairs = text.size() == 17;
    const bool quads = text.size() == 14;
    if (!pairs && !quads)
        return refuse();
    const int group = pairs ? 2 : 4;
    const QChar separator = text[group];
    if (pairs ? separator != u':' && separator != u'-' : separator != u'.' && separator != u'-')
        return refuse();
    Mac mac = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i % (group + 1) == group) {
            if (text[i] != separator)
                return refuse();
            continue;
        }
        const int digit = hex_digit_value(text[i]);
        if (digit < 0)
            return refuse();
        mac = mac << 4 | quint64(digit);
    }
    return mac;
}

QString mac_text(Mac mac)
{
    return octets_text(mac, 6, 0, 5);
}

Eui64Steps eui64_steps(Mac mac)
{
    Eui64Steps steps;
    steps.halves = octets_text(mac, 6, 0, 2) + u" | "_s + octets_text(mac, 6, 3, 5);
    const quint64 inserted = (mac >> 24) << 40 | quint64(0xFFFE) << 24 | (mac & 0xFFFFFF);
    steps.inserted = octets_text(inserted, 8, 0, 7);
    steps.universal = (mac >> 40 & 0x02) == 0;
    steps.interface_id = inserted ^ (quint64(0x02) << 56);
    steps.inverted = octets_text(steps.interface_id, 8, 0, 7);
    return steps;
}

QString interface_id_text(quint64 interface_id)
{
    QString text;
    for (int i = 0; i < 16; ++i) {
        if (i > 0 && i % 4 == 0)
            text += u':';
        text += QLatin1Char(mac_hex_digits[(interface_id >> (60 - 4 * i)) & 0xF]);
    }
    return text;
}

Uint128 address_in_64(Uint128 prefix, quint64 interface_id)
{
    return network_of(prefix, 64) | interface_id;
}

Uint128 link_local_address(quint64 interface_id)
{
    return Uint128(0xFE80) << 112 | interface_id;
}

Uint128 solicited_node(Uint128 address)
{
    return Uint128(0xFF02) << 112 | Uint128(0x1FF) << 24 | (address & 0xFFFFFF);
}

Mac multicast_mac(Uint128 group)
{
    return Mac(0x3333) << 32 | quint32(group);
}

} // namespace netcalc::ipv6
