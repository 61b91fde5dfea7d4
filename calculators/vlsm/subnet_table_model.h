#pragma once

#include "core/vlsm/tree_cells.h"
#include "core/vlsm/tree_planner.h"

#include <QAbstractTableModel>
#include <memory>
#include <optional>

namespace netcalc {

// The planned blocks as the results table shows them: one row a block,
// each parent before its children and its name indented by its level, in
// the columns of its family (core/vlsm/tree_cells.h), then a row for each
// requirement that did not fit, in input order: its name and what it
// asked, and "未分配" where its network would be. Cells are made when the
// view asks, so 100,000 rows cost only the rows on screen.
class SubnetTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Shows `result`'s plan in place of the last one (a model reset);
    // null: no rows.
    void set_result(std::shared_ptr<const vlsm::TreePlannerResult> result);

    // The text of the network cell of a network that did not fit.
    static QString unplaced_mark();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::shared_ptr<const vlsm::TreePlannerResult> m_result;
    std::optional<vlsm::TreeCells> m_cells; // of m_result's plan
    int m_width = 32; // the family of the columns shown
};

} // namespace netcalc
