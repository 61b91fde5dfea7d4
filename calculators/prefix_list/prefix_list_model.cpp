/*
 * Serves a table view from one of two stored results: the prefix-list lines of both families, or
 * the decision for each route. One flag says which is on show, and the row count, column count,
 * cells and captions all branch on it. The flag therefore changes together with the vectors,
 * inside one model reset, and the setters empty the result that is not shown.
 */
#include "calculators/prefix_list/prefix_list_model.h"

#include "core/prefix_list/list_text.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

// The last enumerator of each list is its column count, so a new column goes before it and also
// needs a case in the cell function and a title in headerData.
enum LineColumn { number_column, action_column, prefix_column, ge_column, le_column, line_columns };
enum MatchColumn { route_column, decision_column, deciding_line_column, match_columns };

QString bound_text(const std::optional<int>& bound) { return bound ? QString::number(*bound) : QString(); }

template <class F>
QVariant line_cell(const prefix_list::PrefixListLine<F>& line, std::size_t number, int column)
{
    switch (column) {
    case number_column:
        return QString::number(number);
    case action_column:
        return prefix_list::action_word(line.action);
    case prefix_column:
        return prefix_list::prefix_text(line.prefix);
    case ge_column:
        return bound_text(line.ge);
    case le_column:
        return bound_text(line.le);
    }
    return {};
}

QVariant match_cell(const RouteMatch& match, int column)
{
    switch (column) {
    case route_column:
        return match.route;
    case decision_column:
        return prefix_list::action_word(match.action);
    case deciding_line_column:
        return QString::number(match.line);
    }
    return {};
}

} // namespace

void PrefixListModel::set_lines(std::vector<prefix_list::PrefixListLine<address::V4>> lines4,
    std::vector<prefix_list::PrefixListLine<address::V6>> lines6)
{
    // A reset rather than row insertions, because switching between the two results changes the
    // columns as well as the rows.
    beginResetModel();
    m_showing_matches = false;
    m_lines4 = std::move(lines4);
    m_lines6 = std::move(lines6);
    m_matches.clear();
    endResetModel();
}

void PrefixListModel::set_matches(std::vector<RouteMatch> matches)
{
    beginResetModel();
    m_showing_matches = true;
    m_lines4.clear();
    m_lines6.clear();
    m_matches = std::move(matches);
    endResetModel();
}

// Keeps the present mode, so the captions stay: after a check the empty table still has three
// columns, not five.
void PrefixListModel::clear()
{
    if (m_showing_matches)
        set_matches({});
    else
        set_lines({}, {});
}

int PrefixListModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat, so a cell has no child rows.
    if (parent.isValid())
        return 0;
    return int(m_showing_matches ? m_matches.size() : m_lines4.size() + m_lines6.size());
}

int PrefixListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_showing_matches ? match_columns : line_columns;
}

QVariant PrefixListModel::data(const QModelIndex& index, int role) const
{
    // The row is tested here because the vectors below are indexed without a bounds check.
    if ((role != Qt::DisplayRole && role != Qt::AccessibleTextRole) || !index.isValid() || index.row() >= rowCount())
        return {};
    const auto row = std::size_t(index.row());
    if (m_showing_matches)
        return match_cell(m_matches[row], index.column());
    if (row < m_lines4.size())
        return line_cell(m_lines4[row], row + 1, index.column());
    // IPv6 rows follow the IPv4 ones and restart the numbering: with 3 IPv4 lines, row 4 is
    // m_lines6[1] and shows number 2.
    return line_cell(m_lines6[row - m_lines4.size()], row - m_lines4.size() + 1, index.column());
}

QVariant PrefixListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QString line_titles[] = {u"序号"_s, u"动作"_s, u"前缀"_s, u"ge"_s, u"le"_s};
    static const QString match_titles[] = {u"路由"_s, u"动作"_s, u"决定的行"_s};
    // Without this test, section 3 would read past the three match titles.
    if (section < 0 || section >= columnCount())
        return {};
    return m_showing_matches ? match_titles[section] : line_titles[section];
}

} // namespace netcalc
