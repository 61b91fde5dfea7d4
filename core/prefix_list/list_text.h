#pragma once

#include "core/device/vendor.h"
#include "core/notation/parsed.h"
#include "core/prefix_list/prefix_list_line.h"

#include <QString>
#include <QStringList>
#include <span>

namespace netcalc::prefix_list {

// The list's name as `dialect` takes it, folded (full-width forms to
// ASCII, the blanks around it dropped), "ROUTES" when empty; or the
// reason it cannot be written: the same check as the route summarisation's
// prefix lists (one word, no quotation mark or "?"; at most 169 characters
// on Huawei, 19 on Comware 5, 63 on Comware 7).
notation::Parsed<QString> checked_list_name(device::Dialect dialect, QStringView name);

// The lines as one device's commands, in order, each numbered: Cisco IOS
// `ip prefix-list NAME seq 5 permit 10.0.0.0/16 ge 24 le 24` (sequence
// 5, 10, …; `ipv6 prefix-list` for IPv6); Huawei VRP `ip ip-prefix NAME
// index 10 permit 10.0.0.0 16 greater-equal 24 less-equal 24` (index 10,
// 20, …; `ip ipv6-prefix`); H3C Comware 7 the same words after
// `ip prefix-list` (`ipv6 prefix-list`), Comware 5 after `ip ip-prefix`
// (`ip ipv6-prefix`). No lines permit nothing: that list is one line
// denying every route, since a list with no lines is no list on a device.
// `name` is checked_list_name's.
template <class F>
QStringList list_commands(std::span<const PrefixListLine<F>> lines, device::Dialect dialect, const QString& name);

// The prefix as JSON and the text show it: "10.0.0.0/16", "2001:db8::/32".
QString prefix_text(const address::Block<address::V4>& prefix);
QString prefix_text(const address::Block<address::V6>& prefix);

// "permit" or "deny".
QString action_word(Action action);

extern template QStringList list_commands<address::V4>(
    std::span<const PrefixListLine<address::V4>>, device::Dialect, const QString&);
extern template QStringList list_commands<address::V6>(
    std::span<const PrefixListLine<address::V6>>, device::Dialect, const QString&);

} // namespace netcalc::prefix_list
