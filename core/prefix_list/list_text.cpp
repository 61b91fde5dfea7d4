#include "core/prefix_list/list_text.h"

#include "core/address/address_range.h"
#include "core/ipv6/address6.h"
#include "core/summarise/device_commands.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc::prefix_list {
namespace {

QString network_text(const address::Block<address::V4>& prefix) { return address::dotted(prefix.network); }
QString network_text(const address::Block<address::V6>& prefix) { return ipv6::canonical_text(prefix.network); }

// The words that open a line of the list on `dialect`, for family F.
template <class F>
QString list_head(device::Dialect dialect)
{
    constexpr bool six = F::width == 128;
    switch (dialect.vendor) {
    case device::Vendor::cisco:
        return six ? u"ipv6 prefix-list"_s : u"ip prefix-list"_s;
    case device::Vendor::huawei:
        return six ? u"ip ipv6-prefix"_s : u"ip ip-prefix"_s;
    case device::Vendor::h3c:
        if (dialect.comware == device::ComwareRelease::comware5)
            return six ? u"ip ipv6-prefix"_s : u"ip ip-prefix"_s;
        return six ? u"ipv6 prefix-list"_s : u"ip prefix-list"_s;
    }
    return {};
}

} // namespace

notation::Parsed<QString> checked_list_name(device::Dialect dialect, QStringView name)
{
    summarise::DeviceFields fields;
    fields.name = name.toString();
    if (fields.name.trimmed().isEmpty())
        fields.name = u"ROUTES"_s;
    fields.comware = dialect.comware;
    const auto checked = summarise::checked_fields(dialect.vendor, fields);
    if (!checked)
        return notation::refused(checked.reason());
    return checked->name;
}

QString prefix_text(const address::Block<address::V4>& prefix) { return address::cidr_text(prefix); }
QString prefix_text(const address::Block<address::V6>& prefix) { return ipv6::block_text(prefix); }

QString action_word(Action action) { return action == Action::permit ? u"permit"_s : u"deny"_s; }

template <class F>
QStringList list_commands(std::span<const PrefixListLine<F>> lines, device::Dialect dialect, const QString& name)
{
    const PrefixListLine<F> deny_all{Action::deny, {typename F::Bits(0), 0}, std::nullopt, F::width};
    if (lines.empty())
        lines = std::span(&deny_all, 1);
    const bool cisco = dialect.vendor == device::Vendor::cisco;
    const QString head = list_head<F>(dialect) + u' ' + name;
    QStringList out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const PrefixListLine<F>& line = lines[i];
        QString text = head;
        if (cisco) {
            text += u" seq "_s + QString::number(5 * (i + 1)) + u' ' + action_word(line.action) + u' '
                + prefix_text(line.prefix);
            if (line.ge)
                text += u" ge "_s + QString::number(*line.ge);
            if (line.le)
                text += u" le "_s + QString::number(*line.le);
        } else {
            text += u" index "_s + QString::number(10 * (i + 1)) + u' ' + action_word(line.action) + u' '
                + network_text(line.prefix) + u' ' + QString::number(line.prefix.prefix_length);
            if (line.ge)
                text += u" greater-equal "_s + QString::number(*line.ge);
            if (line.le)
                text += u" less-equal "_s + QString::number(*line.le);
        }
        out.push_back(text);
    }
    return out;
}

template QStringList list_commands<address::V4>(
    std::span<const PrefixListLine<address::V4>>, device::Dialect, const QString&);
template QStringList list_commands<address::V6>(
    std::span<const PrefixListLine<address::V6>>, device::Dialect, const QString&);

} // namespace netcalc::prefix_list
