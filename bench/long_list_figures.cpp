#include "bench/long_list_figures.h"

#include "bench/samples.h"
#include "bench/window_settling.h"
#include "forms/multi_line_text_box.h"
#include "forms/table.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::bench {
namespace {

constexpr int table_rows = 100'000;
constexpr int table_columns = 9;
constexpr int pasted_lines = 1'000'000;

// Cells made once, so the figures time the views and not the texts.
class CellModel : public QAbstractTableModel
{
public:
    CellModel()
    {
        m_cells.reserve(std::size_t(table_rows) * table_columns);
        for (int row = 0; row < table_rows; ++row) {
            for (int column = 0; column < table_columns; ++column)
                m_cells.push_back(u"10.%1.%2.0/24 %3"_s.arg((row >> 8) & 255).arg(row & 255).arg(column));
        }
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : table_columns;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return m_cells[std::size_t(index.row()) * table_columns + std::size_t(index.column())];
    }

    void show_rows(int rows)
    {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }

private:
    std::vector<QString> m_cells;
    int m_rows = 0;
};

// A model reset to every row and the repaint, then back to none.
double reset_and_paint(CellModel& model, QTableView& view)
{
    const double ns = time_once([&] {
        model.show_rows(table_rows);
        view.viewport()->repaint();
        flush_repaint();
    });
    model.show_rows(0);
    flush_repaint();
    return ns;
}

void table_figures(int runs, std::vector<Figure>& figures)
{
    CellModel model;
    QWidget window;
    window.resize(800, 400);
    auto* table = new Table(&window);
    table->setGeometry(0, 0, 400, 400);
    auto* plain = new QTableView(&window);
    plain->setGeometry(400, 0, 400, 400);
    table->setModel(&model);
    plain->setModel(&model);
    window.show();
    Figure reset{
        .name = "table of 100,000 rows: reset and repaint", .goal = Goal::RatioAtMost, .goal_value = 1.3};
    Figure copy{
        .name = "table of 100,000 rows: copy every row", .goal = Goal::RatioAtMost, .goal_value = 1.3};
    if (!wait_until_shown(window)) {
        reset.missing = copy.missing = "the window never showed";
        figures.push_back(reset);
        figures.push_back(copy);
        return;
    }
    Samples times, floor_times;
    for (int n = -1; n < runs; ++n) {
        const double ns = reset_and_paint(model, *table);
        const double floor_ns = reset_and_paint(model, *plain);
        if (n >= 0) {
            times.add(ns);
            floor_times.add(floor_ns);
        }
    }
    reset.measured = times.median();
    reset.floor = floor_times.median();
    figures.push_back(reset);

    model.show_rows(table_rows);
    table->selectAll();
    Samples copy_times, read_times;
    qsizetype read = 0;
    for (int n = -1; n < runs; ++n) {
        const double ns = time_once([&] { table->copy_selection(); });
        const double floor_ns = time_once([&] {
            QString text;
            for (int row = 0; row < table_rows; ++row) {
                for (int column = 0; column < table_columns; ++column)
                    text += model.index(row, column).data().toString() + u'\t';
            }
            read += text.size();
        });
        if (n >= 0) {
            copy_times.add(ns);
            read_times.add(floor_ns);
        }
    }
    if (QApplication::clipboard()->text().size() < read / (runs + 1))
        copy.missing = "the copy took fewer characters than the cells hold";
    else {
        copy.measured = copy_times.median();
        copy.floor = read_times.median();
    }
    figures.push_back(copy);
}

Figure paste_figure(int runs)
{
    Figure figure{
        .name = "paste of 1,000,000 lines into a multi-line box", .goal = Goal::Below, .goal_value = 100e6};
    QString lines;
    for (int i = 0; i < pasted_lines; ++i)
        lines += u"10.%1.%2.0/24\n"_s.arg((i >> 8) & 255).arg(i & 255);
    QApplication::clipboard()->setText(lines);
    QWidget window;
    window.resize(400, 300);
    auto* box = new MultiLineTextBox(&window);
    box->setGeometry(0, 0, 400, 300);
    window.show();
    if (!wait_until_shown(window)) {
        figure.missing = "the window never showed";
        return figure;
    }
    box->setFocus();
    Samples times;
    for (int n = -1; n < runs; ++n) {
        const double ns = time_once([&] {
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            box->viewport()->repaint();
            flush_repaint();
        });
        if (!box->holds_text()) {
            figure.missing = "the box did not hold the paste";
            return figure;
        }
        QTest::keyClick(box, Qt::Key_Delete);
        if (n >= 0)
            times.add(ns);
    }
    figure.measured = times.median();

    auto* plain = new QPlainTextEdit(&window);
    plain->setGeometry(0, 0, 400, 300);
    plain->show();
    plain->setFocus();
    figure.floor = time_once([&] {
        QTest::keyClick(plain, Qt::Key_V, Qt::ControlModifier);
        plain->viewport()->repaint();
        flush_repaint();
    });
    return figure;
}

} // namespace

std::vector<Figure> long_list_figures(int runs)
{
    std::vector<Figure> figures;
    table_figures(runs, figures);
    figures.push_back(paste_figure(runs));
    return figures;
}

} // namespace netcalc::bench
