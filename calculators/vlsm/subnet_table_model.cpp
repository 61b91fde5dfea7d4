#include "calculators/vlsm/subnet_table_model.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc {

QString SubnetTableModel::unplaced_mark() { return vlsm::TreeCells::unplaced_mark(); }

void SubnetTableModel::set_result(std::shared_ptr<const vlsm::TreePlannerResult> result)
{
    beginResetModel();
    m_cells.reset();
    m_result = std::move(result);
    if (m_result) {
        m_cells.emplace(m_result->plan);
        m_width = m_result->plan.width;
    }
    endResetModel();
}

int SubnetTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_cells)
        return 0;
    return int(m_cells->row_count());
}

int SubnetTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(vlsm::tree_columns(m_width).size());
}

QVariant SubnetTableModel::data(const QModelIndex& index, int role) const
{
    if (!m_cells || !index.isValid())
        return {};
    const vlsm::TreeColumnSpec& column = vlsm::tree_columns(m_width)[std::size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole: return m_cells->cell(std::size_t(index.row()), column.column);
    case Qt::ToolTipRole:
        // The name's tip is its path, the way down the tree to it.
        return column.column == vlsm::TreeColumn::Name ? m_cells->requirement(std::size_t(index.row())).path
                                                       : m_cells->cell(std::size_t(index.row()), column.column);
    case Qt::TextAlignmentRole: return int((column.count ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant SubnetTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const auto columns = vlsm::tree_columns(m_width);
    const bool inside = section >= 0 && std::size_t(section) < columns.size();
    if (role == Qt::ToolTipRole && orientation == Qt::Horizontal && inside
        && columns[std::size_t(section)].column == vlsm::TreeColumn::CanDouble)
        return vlsm::can_double_caption();
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal) {
        return inside ? columns[std::size_t(section)].title.toString() : QVariant();
    }
    return section + 1;
}

} // namespace netcalc
