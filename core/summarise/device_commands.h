#pragma once

#include "core/address/address_range.h"
#include "core/device/vendor.h"

#include <QString>
#include <QStringList>
#include <span>

namespace netcalc {

// Device configuration that puts the summary blocks to use: a static
// route to the null interface (the usual anchor for an announced
// summary), a prefix list, an OSPF area range and, on Cisco, an EIGRP
// summary address.
using device::Vendor;

enum class CommandFamily { static_route, prefix_list, ospf, eigrp };

// The names and numbers the commands need. An empty field takes its
// default: prefix list "SUMMARY", OSPF process 1, area 0, EIGRP AS 100 on
// interface GigabitEthernet0/0.
struct DeviceFields
{
    QString name;
    QString number;
    QString area;
    QString interface_name;
};

// "静态路由", "前缀列表", "OSPF 区域汇总", "EIGRP 汇总".
QString command_family_name(CommandFamily family);

// The families a vendor's commands come in (EIGRP is Cisco's only).
std::span<const CommandFamily> command_families(Vendor vendor);

// The command text for `blocks`, one line per entry, ended by "\n",
// indented as the device shows its configuration.
QString device_commands(
    Vendor vendor, CommandFamily family, std::span<const address::CidrBlock> blocks, const DeviceFields& fields = {});

} // namespace netcalc
