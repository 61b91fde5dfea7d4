#pragma once

#include "calculators/prefix_list/prefix_list_job.h"
#include "core/prefix_list/prefix_list_line.h"

#include <QAbstractTableModel>
#include <vector>

namespace netcalc {

// The result as the table shows it: a list's lines (序号, 动作, 前缀, ge, le;
// IPv4's, then IPv6's, each numbered from 1), or how a pasted list decides
// each route (路由, 动作, 决定的行: the list's input line, 0 for the implicit
// deny). Cells are made when shown.
class PrefixListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Shows the lines of both families (no rows when both are empty).
    void set_lines(std::vector<prefix_list::PrefixListLine<address::V4>> lines4,
        std::vector<prefix_list::PrefixListLine<address::V6>> lines6);
    // Shows how each route is decided.
    void set_matches(std::vector<RouteMatch> matches);
    // No rows.
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    bool m_showing_matches = false;
    std::vector<prefix_list::PrefixListLine<address::V4>> m_lines4;
    std::vector<prefix_list::PrefixListLine<address::V6>> m_lines6;
    std::vector<RouteMatch> m_matches;
};

} // namespace netcalc
