#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>

namespace netcalc {

// A table of text cells made when shown: column captions, a row count and
// the function that gives each cell, set together. The function holds
// what it shows (a shared result), so a million rows cost nothing until
// scrolled to.
class CellTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using Cell = std::function<QString(int row, int column)>;

    using QAbstractTableModel::QAbstractTableModel;

    // Shows `rows` rows of `headers.size()` columns, cell (r, c) being
    // cell(r, c); the columns change only with the headers.
    void show_rows(QStringList headers, int rows, Cell cell);
    // Shows no rows under `headers`.
    void show_none(QStringList headers);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_headers;
    int m_rows = 0;
    Cell m_cell;
};

} // namespace netcalc
