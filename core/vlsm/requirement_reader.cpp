#include "core/vlsm/requirement_reader.h"

#include "core/notation/blanks.h"
#include "core/notation/parsed.h"
#include "core/vlsm/text_folding.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::vlsm {
namespace {

// The host count of a folded cell, or the reason it is none.
notation::Parsed<quint32> read_host_count(QStringView folded)
{
    if (folded.isEmpty())
        return notation::refused(u"缺少主机数"_s);
    quint64 value = 0;
    bool too_large = false;
    for (const QChar c : folded) {
        if (c < u'0' || c > u'9')
            return notation::refused(u"主机数必须是正整数"_s);
        value = value * 10 + quint64(c.unicode() - u'0');
        if (value > max_requirement_hosts) {
            too_large = true;
            value = max_requirement_hosts;
        }
    }
    if (too_large)
        return notation::refused(u"主机数超过 IPv4 地址空间的上限 %1"_s.arg(max_requirement_hosts));
    if (value == 0)
        return notation::refused(u"主机数必须是正整数"_s);
    return quint32(value);
}

class RequirementParser
{
public:
    RequirementInput take() { return std::move(input_); }

    void read_line(int line, QStringView written_line)
    {
        const QStringView written = notation::trimmed_blanks(written_line);
        if (written.isEmpty())
            return;
        const QString folded = folded_planner_text(written);
        if (written.contains(u'\t')) {
            read_cells(line, written, folded);
            return;
        }
        qsizetype separator = folded.size();
        while (separator > 0 && !separates_planner_fields(folded[separator - 1]))
            --separator;
        if (separator == 0) {
            read_bare(line, folded);
            return;
        }
        const QStringView name = name_before(written, folded, separator);
        const QStringView count = QStringView(folded).sliced(separator);
        if (name.isEmpty())
            read_bare(line, count);
        else
            add(line, name, count);
    }

private:
    // The cells of a spreadsheet row: a name and a count, or a count alone.
    void read_cells(int line, QStringView written, QStringView folded)
    {
        std::vector<std::pair<QStringView, QStringView>> cells;
        qsizetype start = 0;
        while (start <= written.size()) {
            qsizetype end = written.indexOf(u'\t', start);
            if (end < 0)
                end = written.size();
            const QStringView cell = notation::trimmed_blanks(written.sliced(start, end - start));
            if (!cell.isEmpty()) {
                const qsizetype at = cell.data() - written.data();
                cells.emplace_back(cell, folded.sliced(at, cell.size()));
            }
            start = end + 1;
        }
        if (cells.size() == 1)
            read_bare(line, cells[0].second);
        else if (cells.size() == 2)
            add(line, cells[0].first, cells[1].second);
        else
            problem(line, u"多于两列，应为名称和主机数两列"_s);
    }

    static QStringView name_before(QStringView written, QStringView folded, qsizetype separator)
    {
        qsizetype end = separator;
        while (end > 0 && separates_planner_fields(folded[end - 1]))
            --end;
        return notation::trimmed_blanks(written.first(end));
    }

    void read_bare(int line, QStringView folded_count)
    {
        const notation::Parsed<quint32> count = read_host_count(folded_count);
        if (!count) {
            // A word alone is a name whose count was left out.
            problem(line, has_digit(folded_count) ? count.reason() : u"缺少主机数"_s);
            return;
        }
        input_.requirements.push_back({u"子网 %1"_s.arg(++unnamed_), *count, line, {}});
    }

    void add(int line, QStringView name, QStringView folded_count)
    {
        const notation::Parsed<quint32> count = read_host_count(folded_count);
        if (!count) {
            problem(line, count.reason());
            return;
        }
        input_.requirements.push_back({name.toString(), *count, line, {}});
    }

    void problem(int line, QString text) { input_.problems.push_back({line, std::move(text)}); }

    RequirementInput input_;
    int unnamed_ = 0;
};

} // namespace

RequirementInput read_requirements(QStringView text, const work::StopToken& stop)
{
    RequirementParser parser;
    notation::for_each_line(text, [&](int line, QStringView written) { parser.read_line(line, written); }, stop);
    return parser.take();
}

} // namespace netcalc::vlsm
