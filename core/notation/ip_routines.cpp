#include "core/notation/ip_routines.h"

#include "core/notation/blanks.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::notation {
namespace {

// The text of an octet with the given number of leading one bits.
constexpr std::array<char16_t const*, 9> mask_patterns = {
    u"0",
    u"128",
    u"192",
    u"224",
    u"240",
    u"248",
    u"252",
    u"254",
    u"255",
};

// Leading one bits of octet `index` (0..3) of a mask of `length` bits.
int octet_ones(int length, int index)
{
    const int ones = length - 8 * index;
    return ones < 0 ? 0 : (ones > 8 ? 8 : ones);
}

} // namespace

qint16 bits_to_value(QStringView bits)
{
    const QStringView trimmed = trimmed_spaces(bits);
    const qsizetype n = trimmed.size() > 8 ? 8 : trimmed.size();
    qint16 value = 0;
    for (qsizetype j = 0; j < n; ++j) {
        if (trimmed[j] == u'1')
            value = qint16(value | (1 << (n - 1 - j)));
    }
    return value;
}

QString octet_to_bits(qint16 value)
{
    if (value > 255)
        value = qint16(value % 255);
    // A negative value is written as its 16-bit two's complement (FFFB for
    // -5); its first and last digits give the two halves.
    const QString hex = QString::number(quint16(value), 16).toUpper();
    const QString high = hex.size() == 1 ? u"0000"_s : hex_digit_to_bits(hex.first(1));
    return high + hex_digit_to_bits(hex.last(1));
}

QString hex_digit_to_bits(QStringView digit)
{
    const QStringView trimmed = trimmed_spaces(digit);
    if (trimmed.isEmpty())
        return QString();
    const char16_t c = trimmed.back().unicode();
    int nibble = -1;
    if (c >= u'0' && c <= u'9')
        nibble = c - u'0';
    else if (c >= u'A' && c <= u'F')
        nibble = c - u'A' + 10;
    if (nibble < 0)
        return QString();
    QString bits(4, u'0');
    for (int i = 0; i < 4; ++i) {
        if (nibble & (8 >> i))
            bits[i] = u'1';
    }
    return bits;
}

std::optional<QString> mask_length_to_dotted(qint16 length)
{
    if (length < 0 || length > 32)
        return std::nullopt;
    QString dotted;
    for (int index = 0; index < 4; ++index) {
        if (index > 0)
            dotted += u'.';
        dotted += QStringView(mask_patterns[std::size_t(octet_ones(length, index))]);
    }
    return dotted;
}

QString bits_to_dotted(QStringView bits)
{
    const QStringView trimmed = trimmed_spaces(bits);
    QString dotted;
    for (qsizetype start = 0; start < 32; start += 8) {
        if (start > 0)
            dotted += u'.';
        // QStringView::mid clips a slice that runs past the end.
        dotted += QString::number(bits_to_value(trimmed.mid(start, 8)));
    }
    return dotted;
}

} // namespace netcalc::notation
