// The command line's strict operand readers: an address is accepted only as
// four parts of one to three ASCII digits, each 0 to 255, and then prints
// back as the dotted quad of its values; a length only from 1 to 32; a
// netmask only with contiguous one bits; a decimal only within 32 bits and
// as its digits. A refusal is one line that quotes the operand.

#include "cli/operands.h"
#include "fuzz/fuzz_input.h"

#include <QStringList>

namespace {

// The text without leading zeros in each part: what dotted() gives back.
QString canonical_dotted(const QString& text)
{
    QStringList parts = text.split(u'.');
    for (QString& part : parts)
        part = QString::number(part.toInt());
    return parts.join(u'.');
}

void check_complaint(const QString& complaint)
{
    CHECK_WITH(complaint.startsWith(u"“") && !complaint.contains(u'\n'), netcalc::fuzz::describe(complaint));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::cli;
    using netcalc::fuzz::describe;
    const QString text = netcalc::fuzz::text_of(netcalc::fuzz::bytes_of(data, size));

    const Parsed<Octets> address = parse_address(text);
    if (const auto* octets = address ? &*address : nullptr) {
        CHECK_EQ(dotted(*octets), canonical_dotted(text));
        for (const QString& part : text.split(u'.'))
            CHECK_WITH(part.size() >= 1 && part.size() <= 3, describe(text));
    } else {
        check_complaint(address.reason());
    }

    const Parsed<AddressAndLength> with_length = parse_address_and_length(text);
    if (const auto* read = with_length ? &*with_length : nullptr) {
        CHECK_WITH(read->length == 0 ? !text.contains(u'/') : read->length >= 1 && read->length <= 32,
            describe(text));
    } else {
        check_complaint(with_length.reason());
    }

    const Parsed<int> mask = parse_netmask(text);
    if (const int* length = mask ? &*mask : nullptr) {
        const auto& octets = address.value();
        const std::uint32_t bits = std::uint32_t(octets[0]) << 24 | std::uint32_t(octets[1]) << 16
            | std::uint32_t(octets[2]) << 8 | std::uint32_t(octets[3]);
        CHECK_WITH(*length >= 1 && *length <= 32 && bits == ~std::uint32_t(0) << (32 - *length),
            describe(text));
    } else {
        check_complaint(mask.reason());
    }

    const Parsed<std::uint32_t> number = parse_decimal(text);
    if (const auto* value = number ? &*number : nullptr)
        CHECK_EQ(QString::number(*value), QString::number(text.toULongLong()));
    else
        check_complaint(number.reason());
    return 0;
}
