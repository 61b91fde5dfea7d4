#pragma once

#include "core/address/address_range.h"
#include "core/device/vendor.h"
#include "core/notation/parsed.h"

#include <QString>
#include <QStringList>
#include <span>
#include <variant>

namespace netcalc::summarise {

// Device configuration that puts the summary blocks to use: a static
// route to the null interface (the usual anchor for an announced
// summary), a prefix list, an OSPF area range and, on Cisco, an EIGRP
// summary address.
using device::Vendor;

enum class CommandFamily { static_route, prefix_list, ospf, eigrp };

// The names and numbers the commands need. An empty field takes its
// default: prefix list "SUMMARY", OSPF process 1, area 0, EIGRP AS 100 on
// interface GigabitEthernet0/0. `comware` says which H3C release the H3C
// commands follow (ignored for the other vendors).
struct DeviceFields
{
    QString name;
    QString number;
    QString area;
    QString interface_name;
    device::ComwareRelease comware = device::ComwareRelease::comware7;
};

// The fields as `vendor`'s commands write them, or the reason, in Chinese
// and with the valid range, why one of them cannot be written. Every field
// is folded first (full-width forms to ASCII, the blanks around it
// dropped) and an empty one takes its default. The prefix list's name is
// one word without quotation marks or "?" (at most 169 characters on
// Huawei, 19 on Comware 5, 63 on Comware 7); the OSPF process and the EIGRP
// AS are 1–65535; the OSPF area is 0–4294967295 or a dotted quad; on Cisco
// the EIGRP interface is a type and its number as IOS writes them
// (GigabitEthernet0/0, Gi0/1, Serial0/0/0.100; "Gi 0/1" is written
// "Gi0/1"). Fields a vendor's commands do not use are not checked.
notation::Parsed<DeviceFields> checked_fields(Vendor vendor, const DeviceFields& fields);

// "静态路由", "前缀列表", "OSPF 区域汇总", "EIGRP 汇总".
QString command_family_name(CommandFamily family);

// The families a vendor's commands come in (EIGRP is Cisco's only).
std::span<const CommandFamily> command_families(Vendor vendor);

// The command text for `blocks`, one line per entry, ended by "\n",
// indented as the device shows its configuration; empty when
// checked_fields refuses `fields`, so no unchecked text reaches a device.
QString device_commands(
    Vendor vendor, CommandFamily family, std::span<const address::CidrBlock> blocks, const DeviceFields& fields = {});

// The same for IPv6 blocks, as each vendor writes IPv6 routes: Cisco IOS
// `ipv6 route P/L Null0`, `ipv6 prefix-list NAME seq N permit P/L`, OSPFv3
// `area A range P/L` under `ipv6 router ospf`, `ipv6 summary-address eigrp`
// on the interface; Huawei VRP `ipv6 route-static P L NULL0`,
// `ip ipv6-prefix NAME index N permit P L`, OSPFv3 `abr-summary P L`; H3C
// Comware `ipv6 route-static P L NULL 0`, `ipv6 prefix-list` (Comware 7)
// or `ip ipv6-prefix` (Comware 5), OSPFv3 `abr-summary P L`. The fields
// are checked as for IPv4.
QString device_commands(Vendor vendor, CommandFamily family, std::span<const address::Block<address::V6>> blocks,
    const DeviceFields& fields = {});

} // namespace netcalc::summarise
