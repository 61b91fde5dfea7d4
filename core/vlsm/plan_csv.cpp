#include "core/vlsm/plan_csv.h"

#include "core/vlsm/plan_cells.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc::vlsm {
namespace {

QString csv_field(QString text)
{
    if (!text.isEmpty() && (text[0] == u'=' || text[0] == u'+' || text[0] == u'-' || text[0] == u'@'))
        text.prepend(u'\'');
    const bool quote = text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r');
    if (!quote)
        return text;
    QString quoted = text;
    quoted.replace(u'"', u"\"\""_s);
    return u'"' + quoted + u'"';
}

} // namespace

void append_csv_row(QString& csv, const QStringList& cells)
{
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            csv += u',';
        csv += csv_field(cells[i]);
    }
    csv += u"\r\n"_s;
}

QString plan_csv(const Plan& plan)
{
    QString csv(1, QChar(0xfeff));
    append_csv_row(csv, subnet_column_titles());
    for (std::size_t row = 0; row < plan.subnets.size(); ++row)
        append_csv_row(csv, subnet_row(plan, row));
    return csv;
}

} // namespace netcalc::vlsm
