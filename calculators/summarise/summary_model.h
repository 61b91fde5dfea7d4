#pragma once

#include "core/summarise/summary.h"

#include <QAbstractTableModel>
#include <memory>

namespace netcalc {

// The summary's blocks as table rows: network/prefix, mask, wildcard,
// addresses, added, and the added addresses as blocks; IPv4's blocks,
// then IPv6's, whose mask and wildcard cells show "—" (a prefix length is
// all an IPv6 route has). Cells are made when shown, so a million rows
// cost nothing until scrolled to.
class SummaryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Shows `summary` (null: no rows).
    void set_summary(std::shared_ptr<const summarise::FamilySummaries> summary);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // IPv4's shown rows, before IPv6's.
    std::size_t v4_rows() const;
    std::size_t v6_rows() const;

    std::shared_ptr<const summarise::FamilySummaries> m_summary;
};

} // namespace netcalc
