#pragma once

#include "core/summarise/summary.h"

#include <QAbstractTableModel>
#include <memory>

namespace netcalc {

// The summary's blocks as table rows: network/prefix, mask, wildcard,
// addresses, added, and the added addresses as blocks. Cells are made
// when shown, so a million rows cost nothing until scrolled to.
class SummaryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Shows `summary` (null: no rows).
    void set_summary(std::shared_ptr<const summarise::Summary> summary);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::shared_ptr<const summarise::Summary> m_summary;
};

} // namespace netcalc
