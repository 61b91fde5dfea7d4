#include "calculators/vlsm/subnet_table_model.h"

#include "core/vlsm/plan_cells.h"

namespace netcalc {

void SubnetTableModel::set_result(std::shared_ptr<const vlsm::PlannerResult> result)
{
    beginResetModel();
    m_result = std::move(result);
    endResetModel();
}

int SubnetTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_result)
        return 0;
    return int(m_result->plan.subnets.size());
}

int SubnetTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : vlsm::subnet_column_count;
}

QVariant SubnetTableModel::data(const QModelIndex& index, int role) const
{
    if (!m_result || !index.isValid())
        return {};
    const auto column = vlsm::SubnetColumn(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return vlsm::subnet_cell(m_result->plan, std::size_t(index.row()), column);
    case Qt::TextAlignmentRole: {
        const bool count = column == vlsm::SubnetColumn::HostsAsked || column == vlsm::SubnetColumn::HostsUsable;
        return int((count ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    default: return {};
    }
}

QVariant SubnetTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return vlsm::subnet_column_titles().value(section);
    return section + 1;
}

} // namespace netcalc
