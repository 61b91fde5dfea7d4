#include "core/route_table/diff_report.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc::route_table {
namespace {

template <class F>
QString family_totals(QStringView family, const FamilyDiff<F>& diff)
{
    return u"%1：新增 %2 条，删除 %3 条，变化 %4 条；改走别处 %5 块，失去路由 %6 块"_s.arg(family)
        .arg(diff.added.size())
        .arg(diff.removed.size())
        .arg(diff.changed.size())
        .arg(diff.moved.size())
        .arg(diff.lost.size());
}

template <class F>
void append_family(QStringList& lines, QStringView family, const FamilyDiff<F>& diff)
{
    lines.append(family.toString() + u"："_s);
    auto section = [&](const QString& title, qsizetype count) {
        lines.append(count == 0 ? u"  %1：无"_s.arg(title) : u"  %1 %2 条："_s.arg(title).arg(count));
    };
    section(u"新增路由"_s, qsizetype(diff.added.size()));
    for (const Route<F>& route : diff.added)
        lines.append(u"    + "_s + route_text(route));
    section(u"删除路由"_s, qsizetype(diff.removed.size()));
    for (const Route<F>& route : diff.removed)
        lines.append(u"    - "_s + route_text(route));
    section(u"变化的路由"_s, qsizetype(diff.changed.size()));
    for (const RouteChange<F>& change : diff.changed) {
        lines.append(u"    "_s + route_text(change.before));
        lines.append(u"    → "_s + route_text(change.after));
    }
    auto blocks = [&](const QString& title, const std::vector<TrafficBlock<F>>& list, bool lost) {
        lines.append(list.empty() ? u"  %1：无"_s.arg(title) : u"  %1 %2 块："_s.arg(title).arg(list.size()));
        for (const TrafficBlock<F>& block : list) {
            lines.append(u"    %1（%2 个地址）：%3 → %4"_s.arg(prefix_text(block.block), address_count_text(block.block),
                next_hops_text(block.before), lost ? u"无路由"_s : next_hops_text(block.after)));
        }
    };
    blocks(u"流量改走别处"_s, diff.moved, false);
    blocks(u"流量失去路由"_s, diff.lost, true);
}

} // namespace

QString next_hops_text(const QStringList& hops)
{
    return hops.isEmpty() ? u"无下一跳"_s : hops.join(u'、');
}

QStringList diff_totals_lines(const TableDiff& diff)
{
    QStringList lines;
    if (diff.v4)
        lines.append(family_totals(u"IPv4", *diff.v4));
    if (diff.v6)
        lines.append(family_totals(u"IPv6", *diff.v6));
    if (lines.isEmpty())
        lines.append(u"两个输入中都没有路由。"_s);
    return lines;
}

template <class F>
QString route_text(const Route<F>& route)
{
    return prefix_text(route.prefix) + (route.next_hops.isEmpty() ? u""_s : u" "_s) + route_facts_text(route);
}

template <class F>
QString route_facts_text(const Route<F>& route)
{
    QString text;
    if (!route.next_hops.isEmpty())
        text += u"经 "_s + route.next_hops.join(u'、');
    QStringList facts;
    if (!route.protocol.isEmpty())
        facts.append(route.protocol);
    if (route.preference)
        facts.append(u"优先级 %1"_s.arg(*route.preference));
    if (route.metric)
        facts.append(u"开销 %1"_s.arg(*route.metric));
    if (!facts.isEmpty())
        text += u"（"_s + facts.join(u"，"_s) + u"）"_s;
    return text;
}

template QString route_text<address::V4>(const Route<address::V4>&);
template QString route_text<address::V6>(const Route<address::V6>&);
template QString route_facts_text<address::V4>(const Route<address::V4>&);
template QString route_facts_text<address::V6>(const Route<address::V6>&);

QStringList diff_report_lines(const TableDiff& diff)
{
    QStringList lines;
    if (diff.v4)
        append_family(lines, u"IPv4", *diff.v4);
    if (diff.v6)
        append_family(lines, u"IPv6", *diff.v6);
    if (lines.isEmpty())
        lines.append(u"两个输入中都没有路由。"_s);
    return lines;
}

} // namespace netcalc::route_table
