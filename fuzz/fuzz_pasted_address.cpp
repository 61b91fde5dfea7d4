// read_pasted_address takes exactly four parts of digits joined by full
// stops, with an optional "/n" of 1 to 32, white space around ignored; what
// it returns, in ASCII, rebuilds the text it read with its full-width digits
// and Chinese full stops folded.

#include "core/notation/address_characters.h"
#include "core/notation/pasted_address.h"
#include "fuzz/fuzz_input.h"

#include <QStringList>

namespace {

bool ascii_digits(QStringView text)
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::fuzz;
    const QString text = text_of(bytes_of(data, size));
    const QString trimmed = netcalc::notation::folded_address_text(text).trimmed();
    const std::optional<netcalc::notation::PastedAddress> address = netcalc::notation::read_pasted_address(text);

    if (!address) {
        // Four digit parts without a slash are always a whole address.
        const QStringList parts = trimmed.split(u'.');
        bool whole = parts.size() == 4;
        for (const QString& part : parts)
            whole = whole && ascii_digits(part);
        CHECK_WITH(!whole, describe(text));
        return 0;
    }

    QStringList octets;
    for (const QString& octet : address->octets) {
        CHECK_WITH(ascii_digits(octet), describe(octet));
        octets.append(octet);
    }
    const QString joined = octets.join(u'.');
    if (!address->mask_length) {
        CHECK_EQ(joined, trimmed);
        return 0;
    }
    const int length = *address->mask_length;
    CHECK_WITH(length >= 1 && length <= 32, describe(length));
    CHECK_WITH(trimmed.startsWith(joined + u'/'), describe(text));
    const QString written = trimmed.mid(joined.size() + 1);
    CHECK_WITH(written.size() <= 2 && ascii_digits(written) && written.toInt() == length, describe(text));
    return 0;
}
