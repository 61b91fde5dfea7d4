// compute_subnet, for any host bit texts, mask length 1..32 and classful
// network of 1..3 octets: the network is the host's bits under the mask and
// the broadcast the network with every host bit set; for up to 30 mask bits the
// host range runs from just after the network to just before the broadcast;
// a /31 offers both of its addresses and a /32 the address alone. The counts,
// the remark and the subnet field warning follow the mask length and class.
//
// Input: the mask length, the class octets, then the four host bit texts,
// one per line.

#include "core/notation/ip_routines.h"
#include "core/subnet/subnet_computation.h"
#include "fuzz/decimal_text_form.h"
#include "fuzz/fuzz_input.h"

#include <QStringList>
#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QStringView range_separator = u"  到 ";

// The 32-bit value of a dotted quad of four plain numbers 0..255.
std::uint32_t dotted_value(const QString& dotted)
{
    const QStringList parts = dotted.split(u'.');
    CHECK_WITH(parts.size() == 4, netcalc::fuzz::describe(dotted));
    std::uint32_t value = 0;
    for (const QString& part : parts) {
        CHECK_WITH(
            netcalc::fuzz::is_plain_whole_number(part) && part.toInt() <= 255, netcalc::fuzz::describe(dotted));
        value = (value << 8) | std::uint32_t(part.toInt());
    }
    return value;
}

std::uint32_t bits_value(const std::array<QString, 4>& octets)
{
    std::uint32_t value = 0;
    for (const QString& octet : octets) {
        CHECK_EQ(int(octet.size()), 8);
        for (const QChar c : octet)
            value = (value << 1) | (c == u'1' ? 1u : 0u);
    }
    return value;
}

// A host text as the network takes it: without outer blanks, padded with
// zeros, cut to eight characters.
QString padded_host(const QString& text)
{
    QStringView trimmed(text);
    while (!trimmed.isEmpty() && trimmed.front() == u' ')
        trimmed = trimmed.sliced(1);
    while (!trimmed.isEmpty() && trimmed.back() == u' ')
        trimmed.chop(1);
    const QString padded = trimmed.toString() + u"00000000"_s;
    return padded.first(8);
}

// An octet bit string read the way every octet value is read: outer blanks
// dropped, then a base-2 number of the length that is left.
std::uint32_t octet_value(QStringView bits)
{
    while (!bits.isEmpty() && bits.front() == u' ')
        bits = bits.sliced(1);
    while (!bits.isEmpty() && bits.back() == u' ')
        bits.chop(1);
    std::uint32_t value = 0;
    for (const QChar c : bits)
        value = (value << 1) | (c == u'1' ? 1u : 0u);
    return value;
}

// The remark after the subnet field check of positions 8 × class + 1 to n of
// the joined host texts: only "0" is a zero, a missing position is a one.
QString expected_remark(int n, int class_octets, const std::array<QString, 4>& host_bits)
{
    const int subnet_bits = n - 8 * class_octets;
    if (subnet_bits < 0)
        return u"Supernetting"_s;
    if (subnet_bits == 0)
        return u"Subnetting"_s;
    const QString joined = host_bits[0] + host_bits[1] + host_bits[2] + host_bits[3];
    int zeros = 0;
    for (int position = 8 * class_octets; position < n; ++position)
        zeros += position < joined.size() && joined[position] == u'0' ? 1 : 0;
    if (zeros == 0)
        return u"无效子网 - 全为1"_s;
    if (zeros == subnet_bits)
        return u"警告!子网 - 全为0"_s;
    return u"Subnetting"_s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::fuzz;
    const auto lines = lines_of(bytes_of(data, size), 6);
    const qint16 n = int16_of(lines[0]);
    const qint16 class_octets = int16_of(lines[1]);
    // The window never passes anything else.
    if (n < 1 || n > 32 || class_octets < 1 || class_octets > 3)
        return 0;
    std::array<QString, 4> host_bits;
    for (std::size_t i = 0; i < 4; ++i)
        host_bits[i] = text_of(lines[i + 2]);

    const netcalc::subnet::SubnetDisplay display = netcalc::subnet::compute_subnet(n, class_octets, host_bits);

    const std::uint32_t mask = n == 32 ? 0xFFFFFFFFu : ~(0xFFFFFFFFu >> n);
    CHECK_EQ(display.mask_length, QString::number(n));
    CHECK_EQ(display.subnet_mask, netcalc::notation::mask_length_to_dotted(n).value_or(QString()));
    CHECK_EQ((long long)bits_value(display.mask_octets), (long long)mask);
    CHECK_EQ((long long)dotted_value(display.subnet_mask), (long long)mask);

    // Counts: shown only when the mask is at least the classful network.
    const int subnet_bits = n - 8 * class_octets;
    CHECK_EQ(display.supernetting, subnet_bits < 0);
    if (subnet_bits < 0) {
        CHECK(display.subnet_bits.isEmpty() && display.subnet_count.isEmpty() && display.host_bits.isEmpty()
            && display.host_count.isEmpty());
        CHECK_EQ(display.remark, u"Supernetting"_s);
    } else {
        const int host_bits_count = 32 - n;
        const long long hosts = n == 32 ? 1 : n == 31 ? 2 : (1LL << host_bits_count) - 2;
        CHECK_EQ(display.subnet_bits, QString::number(subnet_bits));
        CHECK_EQ(display.subnet_count, QString::number(1LL << subnet_bits));
        CHECK_EQ(display.host_bits, QString::number(host_bits_count));
        CHECK_EQ(display.host_count, QString::number(hosts));
        CHECK_EQ(display.remark, u"Subnetting"_s);
    }
    CHECK_EQ(display.shown_remark(), expected_remark(n, class_octets, host_bits));
    CHECK(!display.field_warning || subnet_bits > 0);

    // Network and broadcast bit strings: the host's characters under the
    // mask, zeros (network) or ones (broadcast) elsewhere.
    std::uint32_t expected_network = 0;
    std::uint32_t expected_broadcast = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const QString host = padded_host(host_bits[i]);
        QString network_bits = host;
        QString broadcast_bits = host;
        for (qsizetype k = 0; k < 8; ++k) {
            if (display.mask_octets[i][k] == u'0') {
                network_bits[k] = u'0';
                broadcast_bits[k] = u'1';
            }
        }
        CHECK_EQ(display.network_octets[i], network_bits);
        CHECK_EQ(display.broadcast_octets[i], broadcast_bits);
        expected_network = (expected_network << 8) | octet_value(network_bits);
        expected_broadcast = (expected_broadcast << 8) | octet_value(broadcast_bits);
    }
    const std::uint32_t network = dotted_value(display.network);
    const std::uint32_t broadcast = dotted_value(display.broadcast);
    CHECK_EQ((long long)network, (long long)expected_network);
    CHECK_EQ((long long)broadcast, (long long)expected_broadcast);
    CHECK_EQ((long long)broadcast, (long long)(network | ~mask));

    // The host range.
    const qsizetype separator = display.host_range.indexOf(range_separator);
    CHECK_WITH(separator > 0, describe(display.host_range));
    const QString first_text = display.host_range.first(separator);
    const QString last_text = display.host_range.sliced(separator + range_separator.size());
    const std::uint32_t first = dotted_value(first_text);
    const std::uint32_t last = dotted_value(last_text);
    if (n <= 30) {
        CHECK(network < first && first <= last && last < broadcast);
        CHECK_EQ((long long)first, (long long)network + 1);
        CHECK_EQ((long long)last, (long long)broadcast - 1);
    } else if (n == 31) {
        CHECK_EQ(first_text, display.network);
        CHECK_EQ(last_text, display.broadcast);
    } else {
        CHECK_EQ(display.broadcast, display.network);
        CHECK_EQ(first_text, display.network);
        CHECK_EQ(last_text, display.network);
    }
    return 0;
}
