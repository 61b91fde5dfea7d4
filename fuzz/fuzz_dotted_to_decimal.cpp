// dotted_to_decimal sums four octet texts with their place values unchecked:
// small whole octets, in range or not, give the exact sum, and an address of
// whole octets 0..255 comes back unchanged through decimal_to_dotted.

#include "core/decimal/decimal_conversion.h"
#include "core/notation/number_text.h"
#include "fuzz/decimal_text_form.h"
#include "fuzz/fuzz_input.h"

#include <array>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::fuzz;
    const auto lines = lines_of(bytes_of(data, size), 4);
    std::array<QString, 4> octets;
    std::array<double, 4> values{};
    bool small_whole = true;
    bool address = true;
    for (std::size_t i = 0; i < 4; ++i) {
        octets[i] = text_of(lines[i]);
        values[i] = netcalc::notation::numeric_value(octets[i]);
        small_whole = small_whole && std::abs(values[i]) <= 1048576.0 && values[i] == std::trunc(values[i]);
        address = address && values[i] >= 0.0 && values[i] <= 255.0 && values[i] == std::trunc(values[i]);
    }

    const QString decimal = netcalc::decimal::dotted_to_decimal(octets[0], octets[1], octets[2], octets[3]);
    CHECK(decimal == u"溢出"_s || is_decimal_text(decimal));

    if (small_whole) {
        // Below 2^45 in magnitude: every sum is exact.
        const long long sum
            = (((static_cast<long long>(values[0]) * 256 + static_cast<long long>(values[1])) * 256
                   + static_cast<long long>(values[2]))
                  * 256)
            + static_cast<long long>(values[3]);
        CHECK_EQ(decimal, QString::number(sum));
    }
    if (address) {
        const QString dotted = QString::number(int(values[0])) + u'.' + QString::number(int(values[1])) + u'.'
            + QString::number(int(values[2])) + u'.' + QString::number(int(values[3]));
        CHECK_EQ(netcalc::decimal::decimal_to_dotted(decimal), dotted);
    }
    return 0;
}
