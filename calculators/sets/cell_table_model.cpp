/*
 * Feeds a table view from captions, a row count and a function that makes each cell's text on
 * request. All three are replaced inside one model reset, so the view does not see new captions
 * with old rows.
 */
#include "calculators/sets/cell_table_model.h"

namespace netcalc {

void CellTableModel::show_rows(QStringList headers, int rows, Cell cell)
{
    beginResetModel();
    m_headers = std::move(headers);
    m_rows = rows;
    m_cell = std::move(cell);
    endResetModel();
}

void CellTableModel::show_none(QStringList headers) { show_rows(std::move(headers), 0, {}); }

int CellTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

int CellTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_headers.size()); }

QVariant CellTableModel::data(const QModelIndex& index, int role) const
{
    // The last test matters because calling an empty std::function throws, and show_none stores an
    // empty one.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows || index.column() >= m_headers.size()
        || !m_cell)
        return {};
    return m_cell(index.row(), index.column());
}

QVariant CellTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section >= 0 && section < m_headers.size() ? QVariant(m_headers[section]) : QVariant();
}

} // namespace netcalc
