// read_mac either reads one of the four notations or refuses with a line
// that quotes the text. A MAC it reads comes back from its own text, and
// its modified EUI-64 identifier is the MAC's halves around ff:fe with only
// the universal/local bit changed.

#include "core/ipv6/interface_id.h"
#include "core/notation/line_note.h"
#include "fuzz/fuzz_input.h"

using namespace Qt::Literals::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::fuzz;
    const QString text = text_of(bytes_of(data, size));
    const auto read = netcalc::ipv6::read_mac(text);
    if (!read) {
        const QString* wrong = &read.reason();
        CHECK_WITH(wrong->startsWith(netcalc::notation::quoted_excerpt(text) + u"："_s), describe(*wrong));
        return 0;
    }
    const netcalc::ipv6::Mac mac = read.value();
    CHECK_WITH(mac < (netcalc::ipv6::Mac(1) << 48), describe(text));
    const QString written = netcalc::ipv6::mac_text(mac);
    const auto again = netcalc::ipv6::read_mac(written);
    CHECK_WITH(again.ok() && again.value() == mac,
        describe(written));
    const quint64 id = netcalc::ipv6::eui64_steps(mac).interface_id;
    CHECK_WITH((id >> 24 & 0xFFFF) == 0xFFFE, describe(written));
    CHECK_WITH((id & 0xFFFFFF) == (mac & 0xFFFFFF), describe(written));
    CHECK_WITH(((id >> 40) ^ (mac >> 24)) == 0x020000, describe(written));
    return 0;
}
