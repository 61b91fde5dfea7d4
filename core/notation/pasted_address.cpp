#include "core/notation/pasted_address.h"

#include "core/notation/address_characters.h"
#include "core/notation/number_text.h"

namespace netcalc::notation {
namespace {

bool all_ascii_digits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

std::optional<PastedAddress> read_pasted_address(QStringView pasted)
{
    const QString folded = folded_address_text(pasted);
    QStringView text = QStringView(folded).trimmed();
    PastedAddress address;

    const qsizetype slash = text.indexOf(u'/');
    if (slash >= 0) {
        const QStringView length = text.sliced(slash + 1);
        const std::optional<quint64> value = read_digits(length, 2);
        if (!value || *value < 1 || *value > 32)
            return std::nullopt;
        address.mask_length = int(*value);
        text = text.first(slash);
    }

    std::size_t part = 0;
    for (const QStringView octet : text.tokenize(u'.')) {
        if (part == address.octets.size() || !all_ascii_digits(octet))
            return std::nullopt;
        address.octets[part++] = octet.toString();
    }
    if (part != address.octets.size())
        return std::nullopt;
    return address;
}

} // namespace netcalc::notation
