#include "core/prefix_list/route_reader.h"

#include "core/address/address_range.h"
#include "core/ipv6/address6.h"
#include "core/notation/address_characters.h"
#include "core/notation/number_text.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc::prefix_list {
namespace {

// The prefix length after "/": one to three ASCII digits, at most `most`.
std::optional<int> route_length(QStringView text, int most)
{
    const auto value = notation::read_digits(text, 3);
    if (!value || *value > quint64(most))
        return std::nullopt;
    return int(*value);
}

} // namespace

void RouteReader::refuse(QStringView line, QString reason)
{
    ++bad_line_count_;
    if (bad_lines_.size() < listed_limit)
        bad_lines_.push_back({number_, line.toString(), std::move(reason)});
}

void RouteReader::add_line(QStringView line)
{
    ++number_;
    const QString text = notation::folded_address_text(line.toString().normalized(QString::NormalizationForm_KC)).trimmed();
    if (text.isEmpty())
        return;
    const qsizetype slash = text.indexOf(u'/');
    if (slash < 0)
        return refuse(line, u"缺少前缀长度：路由应写成 前缀/长度，如 10.1.0.0/24 或 2001:db8::/48"_s);
    const QStringView prefix = QStringView(text).first(slash);
    const QStringView length_text = QStringView(text).sliced(slash + 1);
    if (!prefix.contains(u':')) {
        const auto address = address::read_dotted(prefix);
        if (!address)
            return refuse(line, u"不是 IPv4 或 IPv6 前缀：路由应写成 前缀/长度，如 10.1.0.0/24 或 2001:db8::/48"_s);
        const auto length = route_length(length_text, 32);
        if (!length)
            return refuse(line, u"IPv4 前缀长度应为 0–32 的整数"_s);
        const address::CidrBlock route{*address & address::netmask_of(*length), *length};
        if (route.network != *address)
            return refuse(line, u"前缀的主机位不全为零：应为 "_s + address::cidr_text(route));
        routes4_.push_back(route);
        return;
    }
    const auto address = ipv6::read_plain_address6(prefix);
    if (!address)
        return refuse(line, address.reason());
    const auto length = route_length(length_text, 128);
    if (!length)
        return refuse(line, u"IPv6 前缀长度应为 0–128 的整数"_s);
    const ipv6::Block6 route = ipv6::block_of(*address, *length);
    if (route.network != *address)
        return refuse(line, u"前缀的主机位不全为零：应为 "_s + ipv6::block_text(route));
    routes6_.push_back(route);
}

} // namespace netcalc::prefix_list
