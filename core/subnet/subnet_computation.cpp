#include "core/subnet/subnet_computation.h"

#include "core/notation/blanks.h"
#include "core/notation/ip_routines.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::subnet {
namespace {

constexpr QStringView range_separator = u"  到 ";

// A /31 is a point-to-point link whose two addresses are both hosts
// (RFC 3021) and a /32 is one host; otherwise the network and broadcast
// addresses are no hosts.
qint64 largest_host_count(int mask_length)
{
    if (mask_length >= 32)
        return 1;
    if (mask_length == 31)
        return 2;
    return (qint64(1) << (32 - mask_length)) - 2;
}

// The network bits of one octet: the host's bits where the mask has ones.
// A host text too short for the octet reads as zeros where it ends.
QString network_octet(QStringView host_bits, QStringView mask_bits)
{
    const QString host = notation::trimmed_spaces(host_bits) + u"00000000"_s;
    QString network(8, u'0');
    for (qsizetype k = 0; k < 8; ++k) {
        if (mask_bits[k] == u'1')
            network[k] = host[k];
    }
    return network;
}

QString broadcast_octet(const QString& network_bits, QStringView mask_bits)
{
    QString broadcast = network_bits;
    for (qsizetype k = 0; k < 8; ++k) {
        if (mask_bits[k] == u'0')
            broadcast[k] = u'1';
    }
    return broadcast;
}

// The warning for a subnet field of the host address that is all ones or
// all zeros. Only "0" is a zero here; any other character, and a position
// past the end of the text, is a one.
std::optional<QString> subnet_field_warning(const std::array<QString, 4>& host_bits, int first, int last)
{
    const QString joined = host_bits[0] + host_bits[1] + host_bits[2] + host_bits[3];
    bool any_one = false;
    bool any_zero = false;
    for (int position = first; position <= last; ++position) {
        const bool zero = position < joined.size() && joined[position] == u'0';
        (zero ? any_zero : any_one) = true;
    }
    if (any_one && !any_zero)
        return u"无效子网 - 全为1"_s;
    if (any_zero && !any_one)
        return u"警告!子网 - 全为0"_s;
    return std::nullopt;
}

QString host_range(int mask_length, const SubnetDisplay& display)
{
    if (mask_length >= 32)
        return display.network + range_separator + display.network;
    if (mask_length == 31)
        return display.network + range_separator + display.broadcast;

    QString first = display.network_octets[0] + display.network_octets[1] + display.network_octets[2]
        + display.network_octets[3];
    QString last = first;
    for (int position = mask_length; position < 31; ++position) {
        first[position] = u'0';
        last[position] = u'1';
    }
    first[31] = u'1';
    last[31] = u'0';
    return notation::bits_to_dotted(first) + range_separator + notation::bits_to_dotted(last);
}

} // namespace

SubnetDisplay compute_subnet(qint16 mask_length, qint16 class_octets, const std::array<QString, 4>& host_bits)
{
    Q_ASSERT(mask_length >= 1 && mask_length <= 32);
    Q_ASSERT(class_octets >= 1 && class_octets <= 3);
    const int n = mask_length;
    const int subnet_bits = n - 8 * class_octets;
    const int host_bits_count = 32 - n;

    SubnetDisplay display;
    display.mask_length = QString::number(n);
    display.subnet_mask = notation::mask_length_to_dotted(mask_length).value_or(QString());

    display.supernetting = subnet_bits < 0;
    if (display.supernetting) {
        display.remark = u"Supernetting"_s;
    } else {
        display.subnet_bits = QString::number(subnet_bits);
        display.subnet_count = QString::number(qint64(1) << subnet_bits);
        display.host_bits = QString::number(host_bits_count);
        display.host_count = QString::number(largest_host_count(n));
        display.remark = u"Subnetting"_s;
    }

    const QString mask = QString(n, u'1') + QString(host_bits_count, u'0');
    QStringList network_values;
    QStringList broadcast_values;
    for (std::size_t i = 0; i < 4; ++i) {
        display.mask_octets[i] = mask.mid(qsizetype(8 * i), 8);
        display.network_octets[i] = network_octet(host_bits[i], display.mask_octets[i]);
        display.broadcast_octets[i] = broadcast_octet(display.network_octets[i], display.mask_octets[i]);
        network_values.append(QString::number(notation::bits_to_value(display.network_octets[i])));
        broadcast_values.append(QString::number(notation::bits_to_value(display.broadcast_octets[i])));
    }
    display.network = network_values.join(u'.');
    display.broadcast = broadcast_values.join(u'.');

    if (subnet_bits > 0)
        display.field_warning = subnet_field_warning(host_bits, 8 * class_octets, n - 1);

    display.host_range = host_range(n, display);
    return display;
}

} // namespace netcalc::subnet
