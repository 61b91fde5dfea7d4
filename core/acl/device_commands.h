#pragma once

#include "core/acl/acl_line.h"
#include "core/device/vendor.h"
#include "core/notation/parsed.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

namespace netcalc::acl {

using device::Vendor;

// How a list is written:
//   Cisco numbered   access-list 10 permit A W
//   Cisco named      ip access-list standard NAME /  permit A W
//   Huawei           acl number 2000 /  rule 5 permit source A W
//   H3C Comware 7    acl basic 2000 /  rule 0 permit source A W
//   H3C Comware 5    acl number 2000 /  rule 0 permit source A W
// Only Cisco's lists are written either way (`named` is ignored
// elsewhere), only H3C's follow a release (`comware`).
struct Syntax
{
    Vendor vendor = Vendor::cisco;
    bool named = false;
    device::ComwareRelease comware = device::ComwareRelease::comware7;

    friend bool operator==(const Syntax&, const Syntax&) = default;
};

// The syntaxes in the order the help lists them: "cisco",
// "cisco-named", "huawei", "h3c".
inline constexpr device::Keyword<Syntax> syntax_keywords[] = {
    {{Vendor::cisco, false}, u"cisco"},
    {{Vendor::cisco, true}, u"cisco-named"},
    {{Vendor::huawei, false}, u"huawei"},
    {{Vendor::h3c, false}, u"h3c"},
};

// The syntax a command-line word names, or nothing for any other word.
std::optional<Syntax> syntax_of_keyword(QStringView word);

// Where the pairs go: a standard (basic) list matches source addresses; an
// extended (advanced) list's line matches IP packets from or to them.
enum class Placement { standard, extended_source, extended_destination };

// The list's number for a numbered syntax, or its name for Cisco's named
// one. Empty means the default: 10 (extended 100), 2000 (advanced 3000), or
// the name "ACL".
struct DeviceList {
    Syntax syntax;
    Placement placement = Placement::standard;
    QString label;
};

// The label a list gets when none is given.
QString default_label(Syntax syntax, Placement placement);

// `list` with its label as the commands write it, or the reason, in
// Chinese and with the valid range, why the label cannot be written. The
// label is folded first (full-width forms to ASCII, the blanks around it
// dropped); an empty one takes default_label. A number's range is its
// kind's: Cisco standard 1–99 or 1300–1999, extended 100–199 or 2000–2699;
// Huawei and H3C basic 2000–2999, advanced 3000–3999. A Cisco name begins
// with a letter and is one word without quotation marks or "?".
notation::Parsed<DeviceList> checked_list(const DeviceList& list);

// The device's configuration lines for the access list, in its order: the
// header where the syntax has one, one line per pair (`host A` or
// `source A 0` for one address, `any` for all of them; Huawei numbers its
// rules 5, 10, 15, ..., H3C 0, 5, 10, ...), and a last comment line saying
// that what no line matches is denied. Empty when checked_list refuses the
// label, so no unchecked text reaches a device.
QStringList device_commands(const AclLines& lines, const DeviceList& list);

// One rule of a Huawei or H3C list: its action and what follows it
// (" source 10.0.0.0 0", empty for a rule matching everything).
struct RuleText {
    Action action;
    QString match;
};

// A checked Huawei or H3C `list` with `rules` numbered as the vendor
// numbers them (Huawei 5, 10, 15, ...; H3C 0, 5, 10, ...), under the header
// of its family (`ipv6` adds "ipv6" after "acl": "acl [ipv6] number N" for
// Huawei VRP and Comware 5, "acl [ipv6] basic|advanced N" for Comware 7),
// and the comment on what no rule matches.
QStringList numbered_rule_commands(const DeviceList& list, bool ipv6, const std::vector<RuleText>& rules);

// "10.0.0.1" and "0.0.0.254": the pair's address and wildcard as dotted quads.
QString address_text(const Cube& cube);
QString wildcard_text(const Cube& cube);

} // namespace netcalc::acl
