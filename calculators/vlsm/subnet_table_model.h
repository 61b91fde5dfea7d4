#pragma once

#include "core/vlsm/planner.h"

#include <QAbstractTableModel>
#include <memory>

namespace netcalc {

// The planned subnets as the results table shows them: one row per subnet
// in the order placed, the columns of core/vlsm/plan_cells.h, and after
// them a row for each network that did not fit, in input order: its name
// and hosts, and "未分配" where its network would be. Cells are made when
// the view asks, so 100,000 rows cost only the rows on screen.
class SubnetTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Shows `result`'s subnets in place of the last ones (a model reset);
    // null: no rows.
    void set_result(std::shared_ptr<const vlsm::PlannerResult> result);

    // The text of the network cell of a network that did not fit.
    static QString unplaced_mark();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::shared_ptr<const vlsm::PlannerResult> m_result;
};

} // namespace netcalc
