#include "core/acl/device_commands.h"

#include "core/acl/acl_report.h"
#include "core/address/address_range.h"
#include "core/device/field_text.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc::acl {

namespace {

bool is_extended(Placement placement) { return placement != Placement::standard; }

// A numbered list's number ranges for its vendor and kind, and the reason
// given for a number outside them.
struct NumberRanges
{
    std::uint32_t first_low, first_high, second_low, second_high;
    QString reason;
};

NumberRanges number_ranges(Vendor vendor, Placement placement)
{
    const bool extended = is_extended(placement);
    switch (vendor) {
    case Vendor::cisco:
        if (extended)
            return {100, 199, 2000, 2699, u"Cisco 扩展 ACL 编号应为 100–199 或 2000–2699"_s};
        return {1, 99, 1300, 1999, u"Cisco 标准 ACL 编号应为 1–99 或 1300–1999"_s};
    case Vendor::huawei:
        if (extended)
            return {3000, 3999, 3000, 3999, u"华为高级 ACL 编号应为 3000–3999"_s};
        return {2000, 2999, 2000, 2999, u"华为基本 ACL 编号应为 2000–2999"_s};
    case Vendor::h3c:
        if (extended)
            return {3000, 3999, 3000, 3999, u"H3C 高级 ACL 编号应为 3000–3999"_s};
        return {2000, 2999, 2000, 2999, u"H3C 基本 ACL 编号应为 2000–2999"_s};
    }
    return {};
}

QString action_word(Action action) { return action_keyword(action); }

// Cisco's way of writing a pair: "any", "host A" or "A W".
QString cisco_pair(const Cube& cube)
{
    if (cube == any_address)
        return u"any"_s;
    if (cube.wildcard == 0)
        return u"host "_s + address_text(cube);
    return address_text(cube) + u' ' + wildcard_text(cube);
}

// What follows the action on a Cisco line.
QString cisco_match(const Cube& cube, Placement placement)
{
    switch (placement) {
    case Placement::standard:
        return cisco_pair(cube);
    case Placement::extended_source:
        return u"ip "_s + cisco_pair(cube) + u" any"_s;
    case Placement::extended_destination:
        return u"ip any "_s + cisco_pair(cube);
    }
    return {};
}

// What follows the action on a Huawei or H3C rule; empty matches everything.
QString rule_match(const Cube& cube, Placement placement)
{
    const QString pair = cube == any_address ? u"any"_s
        : cube.wildcard == 0                 ? QString(address_text(cube) + u" 0"_s)
                                             : QString(address_text(cube) + u' ' + wildcard_text(cube));
    switch (placement) {
    case Placement::standard:
        return cube == any_address ? QString() : u" source "_s + pair;
    case Placement::extended_source:
        return u" ip source "_s + pair;
    case Placement::extended_destination:
        return u" ip destination "_s + pair;
    }
    return {};
}

} // namespace

QString address_text(const Cube& cube) { return address::dotted(cube.address); }
QString wildcard_text(const Cube& cube) { return address::dotted(cube.wildcard); }

std::optional<Syntax> syntax_of_keyword(QStringView word) { return device::value_of_keyword(syntax_keywords, word); }

QString default_label(Syntax syntax, Placement placement)
{
    switch (syntax.vendor) {
    case Vendor::cisco:
        if (syntax.named)
            return u"ACL"_s;
        return is_extended(placement) ? u"100"_s : u"10"_s;
    case Vendor::huawei:
    case Vendor::h3c:
        return is_extended(placement) ? u"3000"_s : u"2000"_s;
    }
    return {};
}

notation::Parsed<DeviceList> checked_list(const DeviceList& list)
{
    DeviceList checked = list;
    checked.label = device::folded_field(list.label);
    if (checked.label.isEmpty()) {
        checked.label = default_label(list.syntax, list.placement);
        return checked;
    }
    if (list.syntax.vendor == Vendor::cisco && list.syntax.named) {
        if (!checked.label.front().isLetter() || !device::is_plain_name(checked.label))
            return notation::refused(u"ACL 名字应以字母开头，为一个词：ASCII 字母、数字或符号，不含空格、引号和问号"_s);
        return checked;
    }
    const NumberRanges ranges = number_ranges(list.syntax.vendor, list.placement);
    const auto number = device::number_in(checked.label, 1, 9999);
    if (!number
        || !((*number >= ranges.first_low && *number <= ranges.first_high)
            || (*number >= ranges.second_low && *number <= ranges.second_high)))
        return notation::refused(ranges.reason);
    checked.label = QString::number(*number);
    return checked;
}

QStringList device_commands(const AclLines& lines, const DeviceList& unchecked)
{
    const auto checked = checked_list(unchecked);
    if (!checked)
        return {};
    const DeviceList& list = *checked;
    const QString& label = list.label;
    QStringList commands;
    switch (list.syntax.vendor) {
    case Vendor::cisco:
        if (list.syntax.named) {
            commands << u"ip access-list %1 %2"_s.arg(is_extended(list.placement) ? u"extended"_s : u"standard"_s, label);
            for (const AclLine& line : lines)
                commands << u" %1 %2"_s.arg(action_word(line.action), cisco_match(line.cube, list.placement));
            commands << u"! 未被以上各行匹配的地址由末尾隐含的 deny any 拒绝"_s;
            break;
        }
        for (const AclLine& line : lines)
            commands << u"access-list %1 %2 %3"_s.arg(label, action_word(line.action), cisco_match(line.cube, list.placement));
        commands << u"! 未被以上各行匹配的地址由末尾隐含的 deny any 拒绝"_s;
        break;
    case Vendor::huawei:
    case Vendor::h3c: {
        std::vector<RuleText> rules;
        for (const AclLine& line : lines)
            rules.push_back({line.action, rule_match(line.cube, list.placement)});
        commands = numbered_rule_commands(list, false, rules);
        break;
    }
    }
    return commands;
}

QStringList numbered_rule_commands(const DeviceList& list, bool ipv6, const std::vector<RuleText>& rules)
{
    QStringList commands;
    const bool huawei = list.syntax.vendor == Vendor::huawei;
    const QString acl = ipv6 ? u"acl ipv6"_s : u"acl"_s;
    // Huawei VRP and Comware 5 open a list by its number alone; Comware 7
    // names its kind.
    if (huawei || list.syntax.comware == device::ComwareRelease::comware5)
        commands << u"%1 number %2"_s.arg(acl, list.label);
    else
        commands << u"%1 %2 %3"_s.arg(acl, is_extended(list.placement) ? u"advanced"_s : u"basic"_s, list.label);
    int number = huawei ? 5 : 0;
    for (const RuleText& rule : rules) {
        commands << u" rule %1 %2%3"_s.arg(number).arg(action_word(rule.action), rule.match);
        number += 5;
    }
    commands << u"# 未被以上规则匹配的地址按隐含的拒绝处理（缺省动作为允许的功能中请在末尾加 rule deny）"_s;
    return commands;
}

} // namespace netcalc::acl
