#pragma once

#include "core/address/address_set.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

namespace netcalc::sets {

// How a result's blocks are written out.
enum class Format {
    lines,     // one block a line: "10.0.0.0/8"
    comma,     // one line: "10.0.0.0/8,192.168.0.0/16"
    wireguard, // "AllowedIPs = 10.0.0.0/8, 2001:db8::/32"
    cisco,     // Cisco IOS object-group network: host A, A MASK (IPv4 only)
    huawei,    // Huawei ip address-set NAME type object
    h3c,       // H3C Comware object-group ip address / ipv6 address
    cisco_asa, // Cisco ASA object-group network with network-object lines
};

// The fewest blocks of each family (IPv4 first), written as `format`; the
// object groups are named `name`. Lines without line ends; nothing for two
// empty lists, except the WireGuard line, which is always written.
QStringList format_blocks(const std::vector<address::CidrBlock>& v4, const std::vector<address::Block<address::V6>>& v6,
    Format format, const QString& name);

// Why a result of `blocks` blocks cannot be written as `format`'s group, or
// nothing when it can: a Huawei address set numbers its members 0 to 4095.
std::optional<QString> group_size_refusal(Format format, std::size_t blocks);

// What `format` leaves out of a result of `v6_blocks` IPv6 blocks, said in
// Chinese, or nothing: a Cisco IOS network object group holds IPv4 only,
// so its IPv6 blocks are not written.
std::optional<QString> unwritten_family_note(Format format, std::size_t v6_blocks);

// The same as UTF-8 text, each line ended by "\n": what a command writes.
// One block a line, the comma list and the WireGuard line are written
// straight to bytes, for results of millions of blocks.
QByteArray formatted_text(const std::vector<address::CidrBlock>& v4, const std::vector<address::Block<address::V6>>& v6,
    Format format, const QString& name);

} // namespace netcalc::sets
