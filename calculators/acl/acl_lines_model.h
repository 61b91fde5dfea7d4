#pragma once

#include "core/acl/acl_line.h"
#include "core/acl/acl_minimiser6.h"

#include <QAbstractTableModel>

namespace netcalc {

// The result lines as the table shows them: action, address, wildcard and
// how many addresses the pair matches; the IPv4 lines first, then the IPv6
// ones, whose wildcard column gives the prefix length ("/48").
class AclLinesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void set_lines(acl::AclLines lines, acl::PrefixLines6 lines6 = {});
    const acl::AclLines& lines() const { return m_lines; }
    const acl::PrefixLines6& lines6() const { return m_lines6; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    acl::AclLines m_lines;
    acl::PrefixLines6 m_lines6;
};

} // namespace netcalc
