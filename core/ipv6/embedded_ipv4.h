#pragma once

#include "core/ipv6/address6.h"

#include <QStringView>
#include <optional>

namespace netcalc::ipv6 {

// An IPv4 address carried inside an IPv6 address.
struct EmbeddedIpv4 {
    QStringView kind;      // "mapped", "6to4", "nat64", "isatap" or "teredo"
    QStringView kind_name; // Chinese: "IPv4 映射"
    quint32 ipv4 = 0;      // the mapped, 6to4, NAT64 or ISATAP address; Teredo's client
    quint32 server = 0;    // Teredo only: the server
    quint16 port = 0;      // Teredo only: the client's port, de-obfuscated
};

// The IPv4 address `address` carries: IPv4-mapped (::ffff:0:0/96), 6to4
// (2002:V4::/48), NAT64 with the well-known prefix (64:ff9b::/96) or the
// local-use one (64:ff9b:1::/48), Teredo (2001::/32: server, obfuscated
// port and client), or an ISATAP interface identifier (0:5efe:V4 or
// 200:5efe:V4 in the last 64 bits of a unicast address). None otherwise.
std::optional<EmbeddedIpv4> embedded_ipv4(Uint128 address);

// The embedded address as the calculator and the ipv6 subcommand show it:
// "IPv4 映射：192.0.2.1", or for Teredo
// "Teredo：客户端 192.0.2.45，服务器 65.54.227.120，端口 40000".
QString embedded_ipv4_text(const EmbeddedIpv4& embedded);

// The lengths a NAT64 prefix may have: 32, 40, 48, 56, 64 or 96.
bool is_nat64_length(int length);

// The IPv6 address for `ipv4` under a NAT64 prefix (its address bits past
// the length ignored), laid out as RFC 6052 lays it: the IPv4 bits around
// bits 64 to 71, which stay zero. Only for the lengths above.
Uint128 nat64_address(const Block6& prefix, quint32 ipv4);

// The IPv4 address inside `address` under the NAT64 prefix; none when the
// prefix does not hold the address or its bits 64 to 71 are not zero.
std::optional<quint32> nat64_ipv4(const Block6& prefix, Uint128 address);

// Reads a dotted IPv4 address strictly (four parts 0 to 255, no leading
// zeros); folded as the IPv6 reader folds.
notation::Parsed<quint32> read_ipv4(QStringView text);

} // namespace netcalc::ipv6
