#include "core/acl/acl_report6.h"

#include "core/acl/acl_report.h"
#include "core/ipv6/address6.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc::acl {

QString answer_heading(Mode mode, const AclAnswer6& answer, const QString& addresses)
{
    return u"IPv6 %1：%2 条，%3；目标 %4 个地址"_s.arg(mode_caption(mode))
        .arg(answer.lines.size())
        .arg(proof_status(answer.proven_minimal, answer.lines.size(), answer.lower_bound), addresses);
}

QString prefix_answer_note()
{
    return u"IPv6 只写前缀行，这里是前缀行的最少条数；下界对任意通配符成立（只有华为部分交换机的基本 ACL6 接受通配符）"_s;
}

QString match_count_text(const PrefixLine<address::V6>& line) { return ipv6::address_count_text(line.block.prefix_length); }

QStringList answer_report_lines(Mode mode, const AclAnswer6& answer, const QString& addresses, const QStringList& commands)
{
    QStringList lines = {answer_heading(mode, answer, addresses)};
    if (answer.prefix_answer_for_wildcards)
        lines.append(prefix_answer_note());
    for (const PrefixLine<address::V6>& line : answer.lines)
        lines.append(u"%1  %2  %3"_s.arg(action_keyword(line.action).leftJustified(6),
            ipv6::block_text(line.block).leftJustified(43), match_count_text(line)));
    if (mode == Mode::single && !answer.lines.empty()) {
        lines.append(u"多匹配 %1 个地址："_s.arg(answer.extra_count));
        for (const address::Block<address::V6>& block : answer.extra_blocks)
            lines.append(u"  "_s + ipv6::block_text(block));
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
