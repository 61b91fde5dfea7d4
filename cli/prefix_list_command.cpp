#include "cli/prefix_list_command.h"

#include "cli/bad_lines.h"
#include "cli/input_lines.h"
#include "cli/operands.h"
#include "cli/result_writer.h"
#include "cli/streams.h"
#include "core/prefix_list/fewest_lines.h"
#include "core/prefix_list/list_reader.h"
#include "core/prefix_list/list_report.h"
#include "core/prefix_list/list_text.h"
#include "core/prefix_list/permitted_routes.h"
#include "core/prefix_list/route_reader.h"
#include "core/prefix_list/shortening.h"

#include <QFile>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::cli {
namespace {

using namespace prefix_list;

struct ListRequest {
    std::optional<device::Dialect> dialect; // a syntax was asked for
    QString name;                           // as given; checked with the dialect
    bool name_given = false;
    std::optional<QString> match;           // the pasted list's file
    std::optional<QString> shorten;
    bool json = false;
};

Parsed<ListRequest> read_request(const Settings& settings)
{
    ListRequest request;
    request.json = settings.json;
    device::Dialect dialect;
    // The frame took only the listed words for these.
    if (const auto release = settings.value(u"h3c-release"))
        dialect.comware = *device::comware_release_of_keyword(*release);
    if (const auto syntax = settings.value(u"syntax")) {
        dialect.vendor = *device::vendor_of_keyword(*syntax);
        request.dialect = dialect;
    }
    if (const auto name = settings.value(u"name")) {
        request.name = *name;
        request.name_given = true;
        const auto checked = checked_list_name(request.dialect.value_or(dialect), *name);
        if (!checked)
            return notation::refused(QString(u"--name："_s + checked.reason()));
    }
    request.match = settings.value(u"match");
    request.shorten = settings.value(u"shorten");
    if (request.match && request.shorten)
        return notation::refused(u"--match 与 --shorten 只能给出一个"_s);
    return request;
}

// A pasted list's lines, from the file `name` or the standard input ("-").
struct ReadList {
    ListReader reader;
    std::vector<address::BadLine> too_long;
    qint64 too_long_count = 0;
};

std::optional<ReadList> read_list_file(const QString& name, Streams& streams)
{
    QFile file(name);
    std::unique_ptr<InputLines> lines;
    if (name == u"-") {
        lines = std::make_unique<InputLines>(QStringList{u"-"_s});
    } else {
        if (!file.open(QIODevice::ReadOnly)) {
            streams.complain(unreadable_file_complaint(name));
            return std::nullopt;
        }
        lines = std::make_unique<InputLines>([&file](char* bytes, std::size_t size) {
            const qint64 got = file.read(bytes, qint64(size));
            return got > 0 ? std::size_t(got) : std::size_t(0);
        });
    }
    ReadList read;
    while (const auto line = lines->next())
        read.reader.add_line(*line);
    read.too_long = lines->too_long();
    read.too_long_count = lines->too_long_count();
    return read;
}

// The listed bad lines of the routes or, named by its file, of the list,
// and how many more there were of `count` in all.
void complain_about(std::span<const address::BadLine> bad_lines, qint64 count, Streams& streams, const QString& file = {})
{
    if (file.isEmpty()) {
        complain_about_bad_lines(streams, bad_lines, count);
        return;
    }
    const InputBadLines input{file, {bad_lines.begin(), bad_lines.end()}, count};
    complain_about_bad_lines(streams, std::span(&input, 1));
}

template <class F>
void write_answer_json(JsonWriter& json, const PrefixListAnswer<F>& answer, std::size_t routes,
    const ListRequest& request, const QString& name)
{
    json.number(u"family", F::width == 32 ? 4 : 6);
    json.begin_array(u"lines");
    for (const PrefixListLine<F>& line : answer.lines) {
        json.begin_object();
        json.text(u"action", action_word(line.action));
        json.text(u"prefix", prefix_text(line.prefix));
        json.number_or_null(u"ge", line.ge ? std::optional<std::int64_t>(*line.ge) : std::nullopt);
        json.number_or_null(u"le", line.le ? std::optional<std::int64_t>(*line.le) : std::nullopt);
        json.end_object();
    }
    json.end_array();
    json.boolean(u"proven_minimal", answer.proven_minimal);
    json.number(u"lower_bound", answer.lower_bound);
    json.number(u"routes", std::int64_t(routes));
    if (request.dialect)
        json.texts(u"commands", list_commands<F>(answer.lines, *request.dialect, name));
}

// One family's answer, written; false when its own reading disagreed
// (then nothing is written but the complaint).
template <class F>
bool write_answer(const std::vector<address::Block<F>>& given, std::span<const PrefixListLine<F>> known,
    const ListRequest& request, const QString& name, std::span<const address::BadLine> bad_lines, Streams& streams)
{
    const auto routes = sorted_routes<F>(given);
    const PrefixListAnswer<F> answer = fewest_lines<F>(routes, known);
    if (!answer.checked) {
        streams.complain(u"内部错误：得到的前缀列表没有恰好允许这些路由，未输出"_s);
        return false;
    }
    if (request.json) {
        QByteArray bytes;
        ResultWriter results(bytes, true);
        results.json_object([&](JsonWriter& json) {
            write_answer_json<F>(json, answer, routes.size(), request, name);
            write_bad_lines(json, bad_lines);
        });
        streams.out.write(bytes);
        return true;
    }
    const QStringList commands
        = request.dialect ? list_commands<F>(answer.lines, *request.dialect, name) : QStringList();
    streams.out.write(QString(answer_report_lines<F>(answer, routes.size(), commands).join(u'\n') + u'\n'));
    return true;
}

// The answers for both families, IPv4 first; one for IPv4 when there are
// no routes at all. `known4` and `known6`: the lists being shortened.
int write_answers(const std::vector<address::Block<address::V4>>& routes4,
    const std::vector<address::Block<address::V6>>& routes6, const ListRequest& request, const QString& name,
    std::span<const address::BadLine> bad_lines, Streams& streams,
    std::span<const PrefixListLine<address::V4>> known4 = {}, std::span<const PrefixListLine<address::V6>> known6 = {})
{
    bool good = true;
    if (!routes4.empty() || routes6.empty())
        good = write_answer<address::V4>(routes4, known4, request, name, bad_lines, streams) && good;
    if (!routes6.empty())
        good = write_answer<address::V6>(routes6, known6, request, name,
                   routes4.empty() ? bad_lines : std::span<const address::BadLine>(), streams)
            && good;
    return good ? all_computed : some_lines_bad;
}

template <class F>
void write_matches(const PastedList<F>& list, const std::vector<address::Block<F>>& routes, JsonWriter* json,
    QString& text)
{
    ListDecisions<F> decisions(list.lines);
    for (const address::Block<F>& route : routes) {
        const auto index = decisions.deciding_line(route);
        const bool permit = index && list.lines[*index].action == Action::permit;
        const qint64 line = index ? list.input_lines[*index] : 0;
        if (json) {
            json->begin_object();
            json->text(u"route", prefix_text(route));
            json->text(u"action", permit ? u"permit"_s : u"deny"_s);
            json->number(u"line", line);
            json->end_object();
        } else {
            text += match_text(prefix_text(route), permit ? Action::permit : Action::deny, line) + u'\n';
        }
    }
}

int run_match(InputLines& lines, const ListRequest& request, Streams& streams)
{
    if (*request.match == u"-" && lines.reads_a_stream())
        return streams.refuse(u"--match - 从标准输入读取列表时，路由应作为参数给出"_s);
    const auto list = read_list_file(*request.match, streams);
    if (!list)
        return usage_error;
    RouteReader routes;
    while (const auto line = lines.next())
        routes.add_line(*line);
    const auto route_bad = merged_bad_lines(routes.bad_lines(), lines.too_long());
    const auto list_bad = merged_bad_lines(list->reader.bad_lines(), list->too_long);
    const auto list4 = list->reader.list4();
    const auto list6 = list->reader.list6();
    if (request.json) {
        QByteArray bytes;
        ResultWriter results(bytes, true);
        results.json_object([&](JsonWriter& json) {
            json.begin_array(u"matches");
            QString unused;
            write_matches<address::V4>(list4, routes.routes4(), &json, unused);
            write_matches<address::V6>(list6, routes.routes6(), &json, unused);
            json.end_array();
            write_bad_lines(json, route_bad);
            json.key(u"list_bad_lines");
            json.begin_array();
            for (const address::BadLine& bad : list_bad) {
                json.begin_object();
                json.number(u"line", bad.line);
                json.text(u"text", bad.text);
                json.text(u"reason", bad.reason);
                json.end_object();
            }
            json.end_array();
        });
        streams.out.write(bytes);
    } else {
        QString text;
        write_matches<address::V4>(list4, routes.routes4(), nullptr, text);
        write_matches<address::V6>(list6, routes.routes6(), nullptr, text);
        streams.out.write(text);
    }
    complain_about(list_bad, list->reader.bad_line_count() + list->too_long_count, streams, *request.match);
    complain_about(route_bad, routes.bad_line_count() + lines.too_long_count(), streams);
    const bool bad = !list_bad.empty() || list->too_long_count > 0 || routes.bad_line_count() + lines.too_long_count() > 0;
    return bad ? some_lines_bad : all_computed;
}

int run_shorten(InputLines& lines, const ListRequest& request, Streams& streams)
{
    if (!lines.reads_a_stream() && lines.next())
        return streams.refuse(u"--shorten 不接受路由参数：它缩短列表所允许的路由"_s);
    const auto list = read_list_file(*request.shorten, streams);
    if (!list)
        return usage_error;
    const auto list_bad = merged_bad_lines(list->reader.bad_lines(), list->too_long);
    const auto list4 = list->reader.list4();
    const auto list6 = list->reader.list6();
    const auto routes = routes_to_shorten(list4.lines, list6.lines);
    if (!routes) {
        complain_about(list_bad, list->reader.bad_line_count() + list->too_long_count, streams, *request.shorten);
        streams.complain(too_many_to_shorten_text());
        return some_lines_bad;
    }
    const QString pasted_name = !list->reader.name4().isEmpty() ? list->reader.name4() : list->reader.name6();
    const auto name = checked_list_name(request.dialect.value_or(device::Dialect{}),
        request.name_given || pasted_name.isEmpty() ? request.name : pasted_name);
    if (!name)
        return streams.refuse(QString(u"列表的名字不能用于所选语法，请用 --name 另给一个："_s + name.reason()));
    const int status = write_answers(routes->routes4, routes->routes6, request, *name, list_bad, streams, list4.lines, list6.lines);
    complain_about(list_bad, list->reader.bad_line_count() + list->too_long_count, streams, *request.shorten);
    return status == all_computed && (!list_bad.empty() || list->too_long_count > 0) ? some_lines_bad : status;
}

int run(InputLines& lines, const Settings& settings, Streams& streams)
{
    const Parsed<ListRequest> read = read_request(settings);
    if (!read)
        return streams.refuse(read.reason());
    const ListRequest& request = read.value();
    if (request.match)
        return run_match(lines, request, streams);
    if (request.shorten)
        return run_shorten(lines, request, streams);
    RouteReader routes;
    while (const auto line = lines.next())
        routes.add_line(*line);
    const auto bad_lines = merged_bad_lines(routes.bad_lines(), lines.too_long());
    const QString name = checked_list_name(request.dialect.value_or(device::Dialect{}), request.name).value();
    const int status = write_answers(routes.routes4(), routes.routes6(), request, name, bad_lines, streams);
    complain_about(bad_lines, routes.bad_line_count() + lines.too_long_count(), streams);
    if (status != all_computed)
        return status;
    return routes.bad_line_count() + lines.too_long_count() > 0 ? some_lines_bad : all_computed;
}

constexpr auto syntaxes = keywords_of(device::vendor_keywords);
constexpr auto releases = keywords_of(device::comware_release_keywords);

constexpr Flag flags[] = {
    {.name = u"syntax", .description = u"另给出设备命令", .value_name = u"语法", .values = syntaxes},
    {.name = u"h3c-release", .description = u"H3C 命令所依的 Comware 版本：7（默认，ip prefix-list）或 5（ip ip-prefix）",
        .value_name = u"版本", .values = releases},
    {u"name", u"前缀列表的名字，默认 ROUTES（--shorten 时默认为原列表的名字）", u"名字"},
    {u"match", u"读取文件中的前缀列表（“-” 为标准输入），给出每条路由是 permit 还是 deny 及决定它的行号（0 为隐含的 deny）", u"列表"},
    {u"shorten", u"读取文件中的前缀列表（“-” 为标准输入），给出恰好允许同样路由的最少行（至多 1000000 条路由）", u"列表"},
};

} // namespace

const Subcommand& prefix_list_command()
{
    static const Subcommand command{
        .name = u"prefix-list",
        .aliases = {},
        .summary = u"前缀列表：恰好允许一组路由的最少 permit/deny 行",
        .synopsis = u"[路由…]",
        .description = u"每行一条路由（前缀/长度，IPv4 或 IPv6）。给出按先匹配先生效、恰好允许这些路由而不允许\n"
                       "其他任何长度的路由的最少前缀列表行：动作、前缀、ge、le。只有一种长度时已证明最少；\n"
                       "长度不一时给出找到的条数和至少需要的条数。每个答案输出前都按先匹配重新读取核对。\n",
        .flags = flags,
        .least_operands = 0,
        .most_operands = 0,
        .input = StreamedInput{run},
    };
    return command;
}

} // namespace netcalc::cli
