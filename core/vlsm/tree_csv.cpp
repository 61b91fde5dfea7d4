#include "core/vlsm/tree_csv.h"

#include "core/ipv6/address6.h"
#include "core/notation/blanks.h"
#include "core/vlsm/pool_reader.h"
#include "core/vlsm/tree_cells.h"
#include "core/vlsm/tree_planner.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <map>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace netcalc::vlsm {
namespace {

// A cell as a CSV field: after a "'" when a spreadsheet would run it as a
// formula, quoted when it holds a comma, a quote or a line end.
QString csv_field(QString text)
{
    if (!text.isEmpty() && (text[0] == u'=' || text[0] == u'+' || text[0] == u'-' || text[0] == u'@'))
        text.prepend(u'\'');
    const bool quote = text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r');
    if (!quote)
        return text;
    QString quoted = text;
    quoted.replace(u'"', u"\"\""_s);
    return u'"' + quoted + u'"';
}

// The fields of one line, split at `separator` outside quotes, trimmed and
// without a formula-safe cell's quote mark: views of the line, or of
// `unquoted` for a quoted field (its room kept from line to line, never
// moved while the views are used).
void split_sheet_line(QStringView line, QChar separator, std::vector<QStringView>& fields, std::u16string& unquoted)
{
    fields.clear();
    unquoted.clear();
    unquoted.reserve(std::size_t(line.size()));
    const auto add = [&](QStringView field) {
        field = notation::trimmed_blanks(field);
        if (field.size() > 1 && field[0] == u'\''
            && (field[1] == u'=' || field[1] == u'+' || field[1] == u'-' || field[1] == u'@'))
            field = field.sliced(1);
        fields.push_back(field);
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] != separator && line[i] != u'"')
            continue;
        if (i < line.size() && line[i] == u'"') {
            // A field with quotes: its characters, each pair of quotes
            // inside the quoted part one, gathered in `unquoted`.
            const std::size_t from = unquoted.size();
            for (qsizetype k = start; k < i; ++k)
                unquoted.push_back(line[k].unicode());
            bool quoted = false;
            for (; i < line.size(); ++i) {
                const QChar c = line[i];
                if (quoted) {
                    if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                        unquoted.push_back(u'"');
                        ++i;
                    } else if (c == u'"') {
                        quoted = false;
                    } else {
                        unquoted.push_back(c.unicode());
                    }
                } else if (c == u'"') {
                    quoted = true;
                } else if (c == separator) {
                    break;
                } else {
                    unquoted.push_back(c.unicode());
                }
            }
            add(QStringView(unquoted.data() + from, qsizetype(unquoted.size() - from)));
        } else {
            add(line.sliced(start, i - start));
        }
        start = i + 1;
    }
}

qsizetype column_of(const std::vector<QStringView>& titles, std::initializer_list<QStringView> names)
{
    for (qsizetype i = 0; i < qsizetype(titles.size()); ++i) {
        for (const QStringView name : names) {
            if (titles[i].compare(name, Qt::CaseInsensitive) == 0)
                return i;
        }
    }
    return -1;
}

struct SheetRow {
    int line = 0;
    QString path;
    TreeBlock block;
    std::optional<int> asked_length; // what was asked: "/60"
    address::Uint128 asked_count = 0; // or "12"; neither for a parent sized by its children
};

bool inside(const TreeBlock& inner, const TreeBlock& outer, int width)
{
    return outer.network <= inner.network && last_address(inner, width) <= last_address(outer, width);
}

// Whether the sheet writes a column of the table: all but the length
// before alignment, which is how the plan was made, not what it is.
bool in_sheet(const TreeColumnSpec& spec)
{
    return spec.column != TreeColumn::Unaligned;
}

} // namespace

void append_csv_row(QString& csv, const QStringList& cells)
{
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            csv += u',';
        csv += csv_field(cells[i]);
    }
    csv += u"\r\n"_s;
}

QStringList tree_csv_titles(int width)
{
    QStringList titles{u"层级"_s, u"路径"_s};
    for (const TreeColumnSpec& spec : tree_columns(width)) {
        if (in_sheet(spec))
            titles.append(spec.column == TreeColumn::CanDouble ? u"可原地扩大次数"_s : spec.title.toString());
    }
    return titles;
}

QString tree_plan_csv(const TreePlan& plan)
{
    QString csv(1, QChar(0xfeff));
    append_csv_row(csv, tree_csv_titles(plan.width));
    const TreeCells cells(plan);
    QStringList row;
    for (std::size_t index = 0; index < plan.subnets.size(); ++index) {
        const TreeRequirement& r = plan.requirements[plan.subnets[index].requirement];
        row.clear();
        row.append(QString::number(r.level));
        row.append(r.path);
        for (const TreeColumnSpec& spec : cells.columns()) {
            // The name as written: the level column says how deep it is.
            if (in_sheet(spec))
                row.append(spec.column == TreeColumn::Name ? r.name : cells.cell(index, spec.column));
        }
        append_csv_row(csv, row);
    }
    return csv;
}

QString sheet_text(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.sliced(3));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder gbk("GBK");
    if (gbk.isValid())
        return gbk.decode(bytes);
#ifdef Q_OS_WIN
    const int size = MultiByteToWideChar(936, 0, bytes.constData(), int(bytes.size()), nullptr, 0);
    QString wide(size, Qt::Uninitialized);
    if (size > 0)
        MultiByteToWideChar(936, 0, bytes.constData(), int(bytes.size()), reinterpret_cast<wchar_t*>(wide.data()), size);
    return wide;
#else
    return QString::fromLatin1(bytes);
#endif
}

CheckedPlan check_plan_sheet(QStringView text, int width, std::vector<TreeBlock> pool, bool align)
{
    CheckedPlan checked;
    const auto fault = [&](int line, QString reason) { checked.faults.push_back({line, std::move(reason)}); };
    QStringView body = text;
    if (body.startsWith(QChar(0xfeff)))
        body = body.sliced(1);
    std::vector<std::pair<int, QStringView>> lines;
    notation::for_each_line(body, [&](int line, QStringView written) { lines.emplace_back(line, written); });
    if (lines.empty()) {
        fault(1, u"表格为空"_s);
        return checked;
    }
    const QChar separator = lines[0].second.contains(u'\t') ? u'\t' : u',';
    std::vector<QStringView> titles;
    std::u16string title_room;
    split_sheet_line(lines[0].second, separator, titles, title_room);
    const qsizetype path_column = column_of(titles, {u"路径", u"path"});
    const qsizetype name_column = column_of(titles, {u"名称", u"名字", u"name"});
    const qsizetype level_column = column_of(titles, {u"层级", u"level"});
    const qsizetype block_column
        = column_of(titles, {u"子网", u"网络/前缀", u"前缀", u"地址块", u"网段", u"网络", u"prefix", u"subnet", u"network",
            u"cidr", u"block"});
    const qsizetype asked_column = column_of(titles, {u"需求", u"需求主机数", u"requirement"});
    if ((path_column < 0 && name_column < 0) || block_column < 0) {
        fault(1, u"缺少名称列或地址块列（标题行应有“名称”或“路径”，以及“子网”）"_s);
        return checked;
    }

    std::vector<SheetRow> rows;
    QSet<QString> failed; // paths of rows with a fault
    std::vector<std::pair<int, QString>> level_stack; // level, path of the rows above
    std::vector<QStringView> cells;
    std::u16string cell_room;
    rows.reserve(lines.size());
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const int line = lines[k].first;
        if (notation::trimmed_blanks(lines[k].second).isEmpty())
            continue;
        split_sheet_line(lines[k].second, separator, cells, cell_room);
        const auto cell = [&](qsizetype column) {
            return column >= 0 && column < qsizetype(cells.size()) ? cells[std::size_t(column)] : QStringView();
        };
        QString path = (path_column >= 0 ? cell(path_column) : cell(name_column)).toString();
        if (path.isEmpty() && name_column >= 0)
            path = cell(name_column).toString();
        if (path.isEmpty()) {
            fault(line, u"缺少名称"_s);
            continue;
        }
        if (path_column < 0 && level_column >= 0) {
            const int level = cell(level_column).toInt();
            while (!level_stack.empty() && level_stack.back().first >= level)
                level_stack.pop_back();
            if (!level_stack.empty())
                path = level_stack.back().second + u'/' + path;
            level_stack.emplace_back(level, path);
        }
        const QStringView written = cell(block_column);
        TreeBlock block;
        bool host_bits = false;
        if (width == 128) {
            const auto parsed = ipv6::read_address6(written);
            if (!parsed || !parsed->length_given) {
                fault(line, parsed ? u"%1 缺少前缀长度"_s.arg(notation::quoted_excerpt(written)) : parsed.reason());
                failed.insert(path);
            continue;
            }
            block = {ipv6::network_of(parsed->address, parsed->length), parsed->length};
            host_bits = block.network != parsed->address;
        } else {
            const PoolInput read = read_pool(written);
            if (read.blocks.size() != 1 || !read.problems.empty() || written.contains(u':')) {
                fault(line, read.problems.empty() ? u"无法读取地址块 %1"_s.arg(notation::quoted_excerpt(written))
                                                  : read.problems.front().text);
                failed.insert(path);
            continue;
            }
            block = {read.blocks[0].network, read.blocks[0].prefix_length};
            host_bits = !read.adjustments.empty();
        }
        if (host_bits) {
            fault(line, u"%1 的主机位不为零（网络地址应为 %2）"_s.arg(written, tree_block_text(block, width)));
            failed.insert(path);
            continue;
        }
        if (align && block.prefix_length % alignment_step(width) != 0) {
            fault(line, width == 128 ? u"%1 不在半字节边界上（前缀长度应为 4 的倍数）"_s.arg(written)
                                     : u"%1 不在字节边界上（前缀长度应为 8 的倍数）"_s.arg(written));
            failed.insert(path);
            continue;
        }
        SheetRow& row = rows.emplace_back(SheetRow{line, std::move(path), block, std::nullopt, 0});
        if (const QStringView asked = cell(asked_column); asked.startsWith(u'/'))
            row.asked_length = asked.sliced(1).toInt();
        else if (const auto count = address::read_decimal(asked))
            row.asked_count = *count;
    }

    // The tree: each row's parent is the row of its path's first part.
    // Two rows may share a path (two links both named "链路"): they are two
    // blocks, and only a row under that path could not tell which is its
    // parent.
    QHash<QStringView, std::size_t> by_path; // views of the rows' paths, the first row of each
    QHash<QStringView, int> repeated;        // a path given more than once, the line of its second row
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!by_path.contains(rows[i].path))
            by_path.insert(rows[i].path, i);
        else if (!repeated.contains(rows[i].path))
            repeated.insert(rows[i].path, rows[i].line);
    }
    std::vector<std::optional<std::size_t>> parent(rows.size());
    std::vector<bool> good(rows.size(), true);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SheetRow& row = rows[i];
        const qsizetype slash = row.path.lastIndexOf(u'/');
        if (slash >= 0) {
            const QStringView above = QStringView(row.path).first(slash);
            const auto up = by_path.constFind(above);
            const bool before = up != by_path.constEnd() && *up < i;
            if (!before && failed.contains(above.toString())) {
                // Its parent's own fault says it.
                good[i] = false;
                failed.insert(row.path);
                continue;
            }
            if (const auto twice = repeated.constFind(above); twice != repeated.constEnd()) {
                fault(row.line, u"上级 %1 在第 %2 行与第 %3 行重复，无法确定是哪一个"_s.arg(above)
                                    .arg(rows[*up].line)
                                    .arg(*twice));
                good[i] = false;
                failed.insert(row.path);
                continue;
            }
            if (!before) {
                fault(row.line, u"上级 %1 不在表中（应写在它的下级之前）"_s.arg(above));
                good[i] = false;
                failed.insert(row.path);
                continue;
            }
            if (!good[*up]) {
                // Its parent's own fault says it.
                good[i] = false;
                failed.insert(row.path);
                continue;
            }
            parent[i] = *up;
            const TreeBlock& outer = rows[*up].block;
            if (row.block.prefix_length < outer.prefix_length) {
                fault(row.line, u"%1 比上级 %2 的 %3 还大"_s.arg(tree_block_text(row.block, width), rows[*up].path,
                                     tree_block_text(outer, width)));
                good[i] = false;
                failed.insert(row.path);
                continue;
            }
            if (!inside(row.block, outer, width)) {
                fault(row.line, u"%1 不在上级 %2 的 %3 内"_s.arg(tree_block_text(row.block, width), rows[*up].path,
                                     tree_block_text(outer, width)));
                good[i] = false;
                failed.insert(row.path);
                continue;
            }
        } else {
            // Inside the pool: every address covered by its blocks.
            address::Uint128 at = row.block.network;
            bool covered = false;
            for (;;) {
                const auto holder = std::find_if(pool.begin(), pool.end(), [&](const TreeBlock& p) {
                    return p.network <= at && at <= last_address(p, width);
                });
                if (holder == pool.end())
                    break;
                if (last_address(*holder, width) >= last_address(row.block, width)) {
                    covered = true;
                    break;
                }
                at = last_address(*holder, width) + 1;
            }
            if (!covered) {
                fault(row.line, u"%1 不在地址池内"_s.arg(tree_block_text(row.block, width)));
                good[i] = false;
                failed.insert(row.path);
                continue;
            }
        }
    }
    // Siblings apart: by parent, sorted by network, each against the one before.
    std::map<std::optional<std::size_t>, std::vector<std::size_t>> siblings;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (good[i])
            siblings[parent[i]].push_back(i);
    }
    for (auto& [up, group] : siblings) {
        std::stable_sort(group.begin(), group.end(), [&](std::size_t a, std::size_t b) {
            return rows[a].block.network < rows[b].block.network;
        });
        std::optional<std::size_t> reach; // the row reaching furthest so far
        for (const std::size_t i : group) {
            if (reach && rows[i].block.network <= last_address(rows[*reach].block, width)) {
                const bool same = rows[i].block == rows[*reach].block;
                const std::size_t later = rows[i].line > rows[*reach].line ? i : *reach;
                const std::size_t earlier = later == i ? *reach : i;
                fault(rows[later].line, same ? u"%1 与第 %2 行重复"_s.arg(tree_block_text(rows[later].block, width)).arg(rows[earlier].line)
                                             : u"%1 与第 %2 行的 %3 重叠"_s.arg(tree_block_text(rows[later].block, width))
                                                   .arg(rows[earlier].line)
                                                   .arg(tree_block_text(rows[earlier].block, width)));
                if (last_address(rows[i].block, width) <= last_address(rows[*reach].block, width))
                    continue;
            }
            reach = i;
        }
    }
    std::stable_sort(checked.faults.begin(), checked.faults.end(),
        [](const notation::LineNote& a, const notation::LineNote& b) { return a.line < b.line; });
    if (!checked.faults.empty())
        return checked;

    TreePlan& plan = checked.plan;
    plan.width = width;
    plan.pool = std::move(pool);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        TreeRequirement r;
        r.path = rows[i].path;
        r.name = r.path.sliced(r.path.lastIndexOf(u'/') + 1);
        r.parent = parent[i];
        r.level = parent[i] ? plan.requirements[*parent[i]].level + 1 : 0;
        r.line = rows[i].line;
        r.prefix_length = rows[i].asked_length;
        r.count = rows[i].asked_count;
        plan.requirements.push_back(r);
        plan.subnets.push_back({i, rows[i].block, rows[i].block.prefix_length, 0});
    }
    complete_tree_plan(plan);
    return checked;
}

} // namespace netcalc::vlsm
