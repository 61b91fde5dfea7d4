#include "core/route_table/diff_report.h"

#include "core/address/block_count.h"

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

// The text of the next hops of one block after another: the blocks of a
// run share one list, joined once.
class HopsText
{
public:
    // `text` writes a list: next_hops_text, lost_to_text.
    explicit HopsText(QString (*text)(const QStringList&)) : m_text_of(text) {}

    const QString& of(const QStringList& hops)
    {
        if (!m_joined || hops != m_hops) {
            m_hops = hops;
            m_text = m_text_of(hops);
            m_joined = true;
        }
        return m_text;
    }

private:
    QString (*m_text_of)(const QStringList&);
    bool m_joined = false;
    QStringList m_hops;
    QString m_text;
};

// Writes one family's lines, each built in one buffer that is handed on
// and reused.
template <class F>
class FamilyReport
{
public:
    FamilyReport(const std::function<void(QStringView)>& line) : m_line(line) {}

    void write(QStringView family, const FamilyDiff<F>& diff)
    {
        put(family.toString() + u"："_s);
        section(u"新增路由", diff.added.size(), u"条");
        for (const Route<F>& route : diff.added)
            put(u"    + "_s + route_text(route));
        section(u"删除路由", diff.removed.size(), u"条");
        for (const Route<F>& route : diff.removed)
            put(u"    - "_s + route_text(route));
        section(u"变化的路由", diff.changed.size(), u"条");
        for (const RouteChange<F>& change : diff.changed) {
            put(u"    "_s + route_text(change.before));
            put(u"    → "_s + route_text(change.after));
        }
        blocks(u"流量改走别处", diff.moved, false);
        blocks(u"流量失去路由", diff.lost, true);
    }

private:
    void put(const QString& text) { m_line(text); }

    // "  新增路由 3 条：", or "  新增路由：无".
    void section(QStringView title, std::size_t count, QStringView unit)
    {
        m_text.resize(0);
        m_text += u"  "_s;
        m_text += title;
        if (count == 0) {
            m_text += u"：无"_s;
        } else {
            m_text += u' ';
            m_text += QString::number(count);
            m_text += u' ';
            m_text += unit;
            m_text += u'：';
        }
        m_line(m_text);
    }

    // "    10.2.0.0/16（65536 个地址）：192.0.2.2 → 192.0.2.1".
    void blocks(QStringView title, const std::vector<TrafficBlock<F>>& list, bool lost)
    {
        section(title, list.size(), u"块");
        for (const TrafficBlock<F>& block : list) {
            m_text.resize(0);
            m_text += u"    "_s;
            m_text += prefix_text(block.block);
            m_text += u"（"_s;
            m_text += address::block_count_text(block.block);
            m_text += u" 个地址）："_s;
            m_text += m_before.of(block.before);
            m_text += u" → "_s;
            m_text += lost ? m_lost_to.of(block.after) : m_after.of(block.after);
            m_line(m_text);
        }
    }

    const std::function<void(QStringView)>& m_line;
    QString m_text;
    HopsText m_before{next_hops_text};
    HopsText m_after{next_hops_text};
    HopsText m_lost_to{lost_to_text};
};

} // namespace

QString next_hops_text(const QStringList& hops)
{
    return hops.isEmpty() ? u"无下一跳"_s : hops.join(u'、');
}

QString lost_to_text(const QStringList& after)
{
    return after.isEmpty() ? u"无路由"_s : u"默认路由 经 "_s + next_hops_text(after);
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

void write_diff_report(const TableDiff& diff, const std::function<void(QStringView line)>& line)
{
    if (diff.v4)
        FamilyReport<address::V4>(line).write(u"IPv4", *diff.v4);
    if (diff.v6)
        FamilyReport<address::V6>(line).write(u"IPv6", *diff.v6);
    if (!diff.v4 && !diff.v6)
        line(u"两个输入中都没有路由。");
}

QStringList diff_report_lines(const TableDiff& diff)
{
    QStringList lines;
    write_diff_report(diff, [&](QStringView line) { lines.append(line.toString()); });
    return lines;
}

} // namespace netcalc::route_table
