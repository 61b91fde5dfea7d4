// octet_to_bits always gives eight characters of 0 and 1: the base-2 form for
// 0..255, that of the remainder by 255 above, and for a negative value the
// first and last hexadecimal digits of its 16-bit two's complement.

#include "core/notation/ip_routines.h"
#include "fuzz/fuzz_input.h"

namespace {

QString base2(int value, int width) { return QString::number(value, 2).rightJustified(width, u'0'); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::fuzz;
    const qint16 value = int16_of(bytes_of(data, size));
    const QString bits = netcalc::notation::octet_to_bits(value);

    CHECK_EQ(int(bits.size()), 8);
    for (const QChar c : bits)
        CHECK(c == u'0' || c == u'1');

    QString expected;
    if (value >= 0 && value <= 255) {
        expected = base2(value, 8);
    } else if (value > 255) {
        expected = base2(value % 255, 8);
    } else {
        const unsigned complement = quint16(value);
        expected = base2(int(complement >> 12), 4) + base2(int(complement & 0xF), 4);
    }
    CHECK_EQ(bits, expected);
    return 0;
}
