#pragma once

#include "core/acl/acl_minimiser6.h"
#include "core/acl/device_commands.h"

#include <QString>
#include <QStringList>

namespace netcalc::acl {

// How an IPv6 list is written, prefix lines only:
//   Cisco IOS        ipv6 access-list NAME  /  permit ipv6 P/L any
//                    (source; "any P/L" for the destination); IPv6 lists
//                    have names only: a numbered syntax's list is "ACL6"
//   Huawei VRP       acl ipv6 number 2000  /  rule 5 permit source P/L
//                    (advanced: rule 5 permit ipv6 source|destination P/L)
//   H3C Comware 7    acl ipv6 basic 2000  /  rule 0 permit source P/L
//                    (advanced: acl ipv6 advanced 3000, rule 0 permit ipv6 …)
//   H3C Comware 5    acl ipv6 number 2000  /  the same rules
// ::/0 is written "any" (a Huawei or H3C basic rule then has no source).
// Cisco IPv6 lists end with hidden permits of neighbour discovery before
// their hidden deny: where the list has a deny line its end is written out,
// `permit icmp any any nd-na`, `permit icmp any any nd-ns` and
// `deny ipv6 any any`, so that an explicit deny never comes before the
// neighbour-discovery permits; otherwise a comment says what the hidden end
// does. Empty when checked_list refuses the label.
QStringList device_commands(const PrefixLines6& lines, const DeviceList& list);

// The name a Cisco IPv6 list gets for `list`: its label for the named
// syntax, "ACL6" for the numbered one.
QString cisco_ipv6_name(const DeviceList& list);

} // namespace netcalc::acl
