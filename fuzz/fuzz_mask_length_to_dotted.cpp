// mask_length_to_dotted gives no value exactly for lengths outside 0..32, and
// otherwise a dotted-quad mask of that many leading ones and nothing else.

#include "core/notation/ip_routines.h"
#include "fuzz/decimal_text_form.h"
#include "fuzz/fuzz_input.h"

#include <QStringList>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::fuzz;
    const qint16 length = int16_of(bytes_of(data, size));
    const std::optional<QString> mask = netcalc::notation::mask_length_to_dotted(length);

    CHECK_EQ(mask.has_value(), length >= 0 && length <= 32);
    if (!mask)
        return 0;

    const QStringList parts = mask->split(u'.');
    CHECK_EQ(int(parts.size()), 4);
    std::uint32_t bits = 0;
    for (const QString& part : parts) {
        CHECK(is_plain_whole_number(part));
        const int octet = part.toInt();
        CHECK(octet >= 0 && octet <= 255);
        bits = (bits << 8) | std::uint32_t(octet);
    }
    const std::uint64_t ones = (std::uint64_t(1) << length) - 1;
    const auto expected = std::uint32_t(ones << (32 - length));
    CHECK_EQ((long long)bits, (long long)expected);
    return 0;
}
