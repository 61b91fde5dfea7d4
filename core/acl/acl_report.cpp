#include "core/acl/acl_report.h"

#include "core/acl/device_commands.h"

#include <bit>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::acl {

namespace {

constexpr Mode modes[] = {Mode::contiguous, Mode::contiguous_deny, Mode::fewest, Mode::deny_first, Mode::single};

} // namespace

QString mode_keyword(Mode mode)
{
    switch (mode) {
    case Mode::contiguous:
        return u"contiguous"_s;
    case Mode::contiguous_deny:
        return u"contiguous-deny"_s;
    case Mode::fewest:
        return u"fewest"_s;
    case Mode::deny_first:
        return u"deny"_s;
    case Mode::single:
        return u"single"_s;
    }
    return {};
}

std::optional<Mode> mode_of_keyword(QStringView keyword)
{
    for (const Mode mode : modes)
        if (mode_keyword(mode) == keyword)
            return mode;
    return std::nullopt;
}

QString mode_caption(Mode mode)
{
    switch (mode) {
    case Mode::contiguous:
        return u"连续掩码"_s;
    case Mode::contiguous_deny:
        return u"连续掩码，允许 deny"_s;
    case Mode::fewest:
        return u"最少条数"_s;
    case Mode::deny_first:
        return u"允许 deny"_s;
    case Mode::single:
        return u"单条"_s;
    }
    return {};
}

QString proof_status(const AclAnswer& answer)
{
    return proof_status(answer.proven_minimal, answer.lines.size(), answer.lower_bound);
}

QString proof_status(bool proven_minimal, std::size_t lines, int lower_bound)
{
    if (proven_minimal)
        return u"已证明最少"_s;
    return u"找到 %1 条，至少需要 %2 条"_s.arg(lines).arg(lower_bound);
}

QString action_keyword(Action action) { return action == Action::permit ? u"permit"_s : u"deny"_s; }

QString answer_heading(Mode mode, const AclAnswer& answer, std::uint64_t addresses)
{
    return u"%1：%2 条，%3；目标 %4 个地址"_s.arg(mode_caption(mode))
        .arg(answer.lines.size())
        .arg(proof_status(answer))
        .arg(addresses);
}

QStringList answer_report_lines(
    Mode mode, const AclAnswer& answer, std::uint64_t addresses, const QStringList& commands)
{
    QStringList lines = {answer_heading(mode, answer, addresses)};
    for (const AclLine& line : answer.lines)
        lines.append(u"%1  %2  %3  %4"_s.arg(action_keyword(line.action).leftJustified(6),
            address_text(line.cube).leftJustified(15), wildcard_text(line.cube).leftJustified(15),
            QString::number(cube_size(line.cube))));
    if (mode == Mode::single && !answer.lines.empty()) {
        lines.append(u"多匹配 %1 个地址："_s.arg(answer.extra_count));
        for (const Cube& block : answer.extra_blocks)
            lines.append(u"  "_s + address::cidr_text(address::CidrBlock{block.address, 32 - std::popcount(block.wildcard)}));
        if (answer.extras_cut)
            lines.append(u"  ……"_s);
    }
    if (!commands.isEmpty()) {
        lines.append(QString());
        lines.append(commands);
    }
    return lines;
}

} // namespace netcalc::acl
