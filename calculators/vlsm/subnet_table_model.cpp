#include "calculators/vlsm/subnet_table_model.h"

#include "core/vlsm/plan_cells.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

// The cell of a network that did not fit: its name and hosts, the mark in
// place of its network, the rest empty.
QString unplaced_cell(const vlsm::Plan& plan, std::size_t index, vlsm::SubnetColumn column)
{
    const vlsm::Requirement& requirement = plan.requirements[plan.unplaced[index].requirement];
    switch (column) {
    case vlsm::SubnetColumn::Name: return requirement.name;
    case vlsm::SubnetColumn::HostsAsked: return QString::number(requirement.hosts);
    case vlsm::SubnetColumn::Network: return SubnetTableModel::unplaced_mark();
    default: return {};
    }
}

} // namespace

QString SubnetTableModel::unplaced_mark() { return u"未分配"_s; }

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
    return int(m_result->plan.subnets.size() + m_result->plan.unplaced.size());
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
    case Qt::ToolTipRole: {
        const vlsm::Plan& plan = m_result->plan;
        const auto row = std::size_t(index.row());
        return row < plan.subnets.size() ? vlsm::subnet_cell(plan, row, column)
                                         : unplaced_cell(plan, row - plan.subnets.size(), column);
    }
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
