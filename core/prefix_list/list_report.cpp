#include "core/prefix_list/list_report.h"

#include "core/prefix_list/list_text.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc::prefix_list {

template <class F>
QString range_text(const PrefixListLine<F>& line)
{
    QStringList words;
    if (line.ge)
        words << u"ge "_s + QString::number(*line.ge);
    if (line.le)
        words << u"le "_s + QString::number(*line.le);
    return words.join(u' ');
}

template <class F>
QString answer_heading(const PrefixListAnswer<F>& answer, std::size_t routes)
{
    const QString proof = answer.proven_minimal
        ? u"已证明最少"_s
        : u"找到 %1 条，至少需要 %2 条"_s.arg(answer.lines.size()).arg(answer.lower_bound);
    return u"%1 前缀列表：%2 条，%3；目标 %4 条路由"_s.arg(F::width == 32 ? u"IPv4"_s : u"IPv6"_s)
        .arg(answer.lines.size())
        .arg(proof)
        .arg(routes);
}

template <class F>
QStringList answer_report_lines(const PrefixListAnswer<F>& answer, std::size_t routes, const QStringList& commands)
{
    QStringList lines{answer_heading(answer, routes)};
    for (const PrefixListLine<F>& line : answer.lines) {
        QString row = action_word(line.action).leftJustified(6) + u"  "_s + prefix_text(line.prefix);
        if (const QString range = range_text(line); !range.isEmpty())
            row += u"  "_s + range;
        lines.append(row);
    }
    if (!commands.isEmpty()) {
        lines.append(QString());
        lines.append(commands);
    }
    return lines;
}

QString match_text(const QString& route, Action action, qint64 line)
{
    return route + u"  "_s + action_word(action) + u"  "_s + (line == 0 ? u"隐含的 deny"_s : u"第 %1 行"_s.arg(line));
}

template QString answer_heading<address::V4>(const PrefixListAnswer<address::V4>&, std::size_t);
template QString answer_heading<address::V6>(const PrefixListAnswer<address::V6>&, std::size_t);
template QString range_text<address::V4>(const PrefixListLine<address::V4>&);
template QString range_text<address::V6>(const PrefixListLine<address::V6>&);
template QStringList answer_report_lines<address::V4>(const PrefixListAnswer<address::V4>&, std::size_t, const QStringList&);
template QStringList answer_report_lines<address::V6>(const PrefixListAnswer<address::V6>&, std::size_t, const QStringList&);

} // namespace netcalc::prefix_list
