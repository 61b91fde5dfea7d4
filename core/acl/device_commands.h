#pragma once

#include "core/acl/acl_line.h"

#include <QString>
#include <QStringList>

namespace netcalc::acl {

enum class Syntax {
    cisco,       // access-list 10 permit A W
    cisco_named, // ip access-list standard NAME /  permit A W
    huawei,      // acl number 2000 /  rule 5 permit source A W
    h3c,         // acl basic 2000 /  rule 0 permit source A W
};

// Where the pairs go: a standard (basic) list matches source addresses; an
// extended (advanced) list's line matches IP packets from or to them.
enum class Placement { standard, extended_source, extended_destination };

// The list's number for a numbered syntax, or its name for Cisco's named
// one. Empty means the default: 10 (extended 100), 2000 (advanced 3000), or
// the name "ACL".
struct DeviceList {
    Syntax syntax = Syntax::cisco;
    Placement placement = Placement::standard;
    QString label;
};

// The label a list gets when none is given.
QString default_label(Syntax syntax, Placement placement);

// The device's configuration lines for the access list, in its order: the
// header where the syntax has one, one line per pair (`host A` or
// `source A 0` for one address, `any` for all of them; Huawei numbers its
// rules 5, 10, 15, ..., H3C 0, 5, 10, ...), and a last comment line saying
// that what no line matches is denied.
QStringList device_commands(const AclLines& lines, const DeviceList& list);

// "10.0.0.1" and "0.0.0.254": the pair's address and wildcard as dotted quads.
QString address_text(const Cube& cube);
QString wildcard_text(const Cube& cube);

} // namespace netcalc::acl
