#include "core/acl/acl_report.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc::acl {

namespace {

constexpr Mode modes[] = {Mode::contiguous, Mode::fewest, Mode::deny_first, Mode::single};

} // namespace

QString mode_keyword(Mode mode)
{
    switch (mode) {
    case Mode::contiguous:
        return u"contiguous"_s;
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
    if (answer.proven_minimal)
        return u"已证明最少"_s;
    return u"找到 %1 条，至少需要 %2 条"_s.arg(answer.lines.size()).arg(answer.lower_bound);
}

QString action_keyword(Action action) { return action == Action::permit ? u"permit"_s : u"deny"_s; }

} // namespace netcalc::acl
