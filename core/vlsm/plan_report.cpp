#include "core/vlsm/plan_report.h"

#include "core/vlsm/plan_cells.h"

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::vlsm {
namespace {

bool is_wide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0xA4CF)
        || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F)
        || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

QString padded(const QString& text, int width)
{
    return text + QString(std::max(0, width - display_width(text)), u' ');
}

QString options_text(const PlanOptions& options)
{
    QStringList parts;
    if (options.point_to_point)
        parts.append(u"点对点链路用 /31"_s);
    if (options.growth_percent > 0)
        parts.append(u"预留增长 %1%"_s.arg(options.growth_percent));
    return parts.isEmpty() ? u"无"_s : parts.join(u"，"_s);
}

void append_indented(QStringList& lines, const QString& heading, const QStringList& items)
{
    if (items.isEmpty())
        return;
    lines.append(heading);
    for (const QString& item : items)
        lines.append(u"  "_s + item);
}

void append_table(QStringList& lines, const Plan& plan)
{
    std::array<int, subnet_column_count> widths{};
    const QStringList& titles = subnet_column_titles();
    for (int column = 0; column < subnet_column_count; ++column)
        widths[std::size_t(column)] = display_width(titles[column]);
    std::vector<QStringList> rows;
    rows.reserve(plan.subnets.size());
    for (std::size_t row = 0; row < plan.subnets.size(); ++row) {
        rows.push_back(subnet_row(plan, row));
        for (int column = 0; column < subnet_column_count; ++column)
            widths[std::size_t(column)] = std::max(widths[std::size_t(column)], display_width(rows.back()[column]));
    }
    const auto line_of = [&](const QStringList& cells) {
        QString line;
        for (int column = 0; column < subnet_column_count; ++column) {
            if (column + 1 == subnet_column_count)
                line += cells[column];
            else
                line += padded(cells[column], widths[std::size_t(column)] + 2);
        }
        return line;
    };
    lines.append(line_of(titles));
    for (const QStringList& row : rows)
        lines.append(line_of(row));
}

} // namespace

int display_width(QStringView text)
{
    int width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        width += is_wide(c) ? 2 : 1;
    }
    return width;
}

QStringList plan_report_lines(const PlannerResult& result)
{
    const Plan& plan = result.plan;
    QStringList pool;
    for (const address::CidrBlock& block : plan.pool)
        pool.append(address::cidr_text(block));

    QStringList lines;
    lines.append(u"VLSM 子网规划"_s);
    lines.append(u"地址池："_s + (pool.isEmpty() ? u"无"_s : pool.join(u"、"_s)));
    lines.append(u"选项："_s + options_text(plan.options));
    append_indented(lines, u"地址池说明："_s, notation::line_note_texts(result.pool.adjustments));
    lines.append(QString());
    if (plan.subnets.empty())
        lines.append(u"没有分配任何子网"_s);
    else
        append_table(lines, plan);
    lines.append(QString());

    QStringList free;
    for (const address::CidrBlock& block : plan.free)
        free.append(address::cidr_text(block));
    if (free.isEmpty())
        lines.append(u"空闲地址块：无"_s);
    else
        append_indented(lines, u"空闲地址块："_s, free);
    lines.append(allocation_text(plan));
    lines.append(utilisation_text(plan));
    append_indented(lines, u"未能分配："_s, unplaced_texts(plan));
    append_indented(lines, u"地址池有误："_s, notation::line_note_texts(result.pool.problems));
    append_indented(lines, u"需求有误："_s, notation::line_note_texts(result.requirement_problems));
    return lines;
}

} // namespace netcalc::vlsm
