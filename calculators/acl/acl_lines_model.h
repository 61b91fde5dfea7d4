#pragma once

#include "core/acl/acl_line.h"

#include <QAbstractTableModel>

namespace netcalc {

// The result lines as the table shows them: action, address, wildcard and
// how many addresses the pair matches.
class AclLinesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void set_lines(acl::AclLines lines);
    const acl::AclLines& lines() const { return m_lines; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    acl::AclLines m_lines;
};

} // namespace netcalc
