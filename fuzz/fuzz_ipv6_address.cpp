// read_address6 either reads the text or refuses it with one line that
// quotes it. What it reads comes back from its own texts: the RFC 5952
// form and the full form, with the zone and the length, read again, give
// the same address, zone and length; the canonical text is lower case and
// has at most one "::".

#include "core/ipv6/address6.h"
#include "core/notation/line_note.h"
#include "fuzz/fuzz_input.h"

using namespace Qt::Literals::StringLiterals;

namespace {

void check_reads_back(const QString& text, const netcalc::ipv6::AddressInput& input)
{
    using namespace netcalc::fuzz;
    const QString suffix = (input.zone.isEmpty() ? QString() : u'%' + input.zone) + u'/'
        + QString::number(input.length);
    const QString canonical = netcalc::ipv6::canonical_text(input.address);
    CHECK_WITH(canonical == canonical.toLower() && canonical.count(u"::"_s) <= 1, describe(canonical));
    CHECK_WITH(canonical.size() <= 45, describe(canonical));
    for (const QString& written : {canonical, netcalc::ipv6::full_text(input.address)}) {
        const auto again = netcalc::ipv6::read_address6(QString(written + suffix));
        CHECK_WITH(again.ok(), describe(text + u" → "_s + written + suffix));
        const netcalc::ipv6::AddressInput* read = &again.value();
        CHECK_WITH(read->address == input.address && read->zone == input.zone && read->length == input.length,
            describe(text + u" → "_s + written + suffix));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::fuzz;
    const QString text = text_of(bytes_of(data, size));
    const auto read = netcalc::ipv6::read_address6(text, 64);
    if (!read) {
        const QString* wrong = &read.reason();
        CHECK_WITH(wrong->startsWith(netcalc::notation::quoted_excerpt(text) + u"："_s), describe(*wrong));
        CHECK_WITH(!wrong->contains(u'\n') || text.contains(u'\n'), describe(*wrong));
        return 0;
    }
    const netcalc::ipv6::AddressInput& input = read.value();
    CHECK_WITH(input.length >= 0 && input.length <= 128, describe(input.length));
    CHECK_WITH(input.length_given || input.length == 64, describe(text));
    check_reads_back(text, input);
    return 0;
}
