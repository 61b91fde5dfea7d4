#include "core/acl/device_commands6.h"

#include "core/acl/acl_report.h"
#include "core/ipv6/address6.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::acl {

namespace {

bool is_whole_space(const address::Block<address::V6>& block) { return block.prefix_length == 0; }

QString prefix_or_any(const address::Block<address::V6>& block)
{
    return is_whole_space(block) ? u"any"_s : ipv6::block_text(block);
}

// What follows the action on a Cisco IPv6 line.
QString cisco_match6(const address::Block<address::V6>& block, Placement placement)
{
    if (placement == Placement::extended_destination)
        return u"ipv6 any "_s + prefix_or_any(block);
    return u"ipv6 "_s + prefix_or_any(block) + u" any"_s;
}

// What follows the action on a Huawei or H3C IPv6 rule; empty matches everything.
QString rule_match6(const address::Block<address::V6>& block, Placement placement)
{
    switch (placement) {
    case Placement::standard:
        return is_whole_space(block) ? QString() : u" source "_s + ipv6::block_text(block);
    case Placement::extended_source:
        return u" ipv6 source "_s + prefix_or_any(block);
    case Placement::extended_destination:
        return u" ipv6 destination "_s + prefix_or_any(block);
    }
    return {};
}

} // namespace

QString cisco_ipv6_name(const DeviceList& list) { return list.syntax.named ? list.label : u"ACL6"_s; }

QStringList device_commands(const PrefixLines6& lines, const DeviceList& unchecked)
{
    const auto checked = checked_list(unchecked);
    if (!checked)
        return {};
    const DeviceList& list = *checked;
    QStringList commands;
    switch (list.syntax.vendor) {
    case Vendor::cisco: {
        commands << u"ipv6 access-list "_s + cisco_ipv6_name(list);
        for (const PrefixLine<address::V6>& line : lines)
            commands << u" %1 %2"_s.arg(action_keyword(line.action), cisco_match6(line.block, list.placement));
        const bool has_deny = std::any_of(lines.begin(), lines.end(),
            [](const PrefixLine<address::V6>& line) { return line.action == Action::deny; });
        if (has_deny)
            commands << u" permit icmp any any nd-na"_s << u" permit icmp any any nd-ns"_s << u" deny ipv6 any any"_s;
        else
            commands << u"! 末尾隐含 permit icmp any any nd-na、permit icmp any any nd-ns 与 deny ipv6 any any"_s;
        break;
    }
    case Vendor::huawei:
    case Vendor::h3c: {
        std::vector<RuleText> rules;
        for (const PrefixLine<address::V6>& line : lines)
            rules.push_back({line.action, rule_match6(line.block, list.placement)});
        commands = numbered_rule_commands(list, true, rules);
        break;
    }
    }
    return commands;
}

} // namespace netcalc::acl
