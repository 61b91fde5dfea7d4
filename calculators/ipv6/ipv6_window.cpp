#include "calculators/ipv6/ipv6_window.h"

#include "calculators/address_input.h"
#include "calculators/ipv6/ipv6_design.h"
#include "calculators/ipv6/ipv6_names.h"
#include "core/address/uint128.h"
#include "core/ipv6/address_facts.h"
#include "core/ipv6/interface_id.h"
#include "core/ipv6/unique_local.h"
#include "forms/file_commands.h"
#include "forms/multi_line_text_box.h"
#include "forms/selectable_label.h"
#include "forms/shell.h"
#include "forms/simple_controls.h"
#include "forms/text_box.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

namespace names = ipv6_names;
using ipv6::Uint128;

constexpr int page_size = 20;
const QString list_file = u"IPv6子网.txt"_s;

// Every label that shows a result of the address, in the order cleared.
const QString bits_rows[] = {element_name(names::bits, 0), element_name(names::bits, 1)};
constexpr QStringView address_results[] = {names::compressed, names::expanded, names::decimal,
    names::network, names::last_address, names::address_count, names::count_64, names::ptr, names::zone_note,
    names::type, names::type_block, names::type_rfc, names::reachable, names::embedded};
constexpr QStringView mac_results[] = {names::halves, names::inserted, names::inverted, names::interface_id,
    names::link_local, names::mac_address, names::solicited_node, names::multicast_mac};

// A reason broken into lines of about `room` characters, after a "、" or
// "，" or before a "（", so that a long one stays within its label.
QString wrapped_reason(const QString& reason, qsizetype room)
{
    QString wrapped;
    qsizetype line = 0;
    for (qsizetype i = 0; i < reason.size(); ++i) {
        const QChar c = reason[i];
        if (c == u'（' && line > 0 && line + reason.size() - i > room) {
            wrapped += u'\n';
            line = 0;
        }
        wrapped += c;
        ++line;
        if ((c == u'、' || c == u'，') && line >= room) {
            wrapped += u'\n';
            line = 0;
        }
    }
    return wrapped;
}


// The subnets one a line, as the window shows them: their numbers follow
// from K in its box.
QStringList subnet_lines(const std::vector<ipv6::NumberedSubnet>& page)
{
    QStringList lines;
    for (const ipv6::NumberedSubnet& subnet : page)
        lines.append(ipv6::block_text(subnet.block));
    return lines;
}

// The subnets numbered and aligned on their numbers, one a line, for the list file.
QStringList numbered_lines(const std::vector<ipv6::NumberedSubnet>& page)
{
    QStringList lines;
    if (page.empty())
        return lines;
    const qsizetype width = address::decimal_text(page.back().index).size();
    for (const ipv6::NumberedSubnet& subnet : page)
        lines.append(address::decimal_text(subnet.index).rightJustified(width) + u"  "_s
            + ipv6::block_text(subnet.block));
    return lines;
}

} // namespace

Ipv6Window::Ipv6Window(WindowManager& manager) : Window(manager, ipv6_design())
{
    build(ipv6_controls());

    m_address = require<TextBox>(names::address);
    m_length = require<HorizontalScrollBar>(names::length);
    m_new_length = require<HorizontalScrollBar>(names::new_length);
    m_mac = require<TextBox>(names::mac);
    m_subnet_number = require<TextBox>(names::subnet_number);
    m_zones = require<MultiLineTextBox>(names::zones);
    m_page = require<MultiLineTextBox>(names::subnet_page);
    m_reason = require<Label>(names::reason);
    m_split_reason = require<Label>(names::split_reason);
    m_previous = require<CommandButton>(names::previous_page);
    m_next = require<CommandButton>(names::next_page);
    m_list = require<CommandButton>(names::list_subnets);

    for (QStringView name : address_results)
        make_selectable(*require<Label>(name));
    for (QStringView name : mac_results)
        make_selectable(*require<Label>(name));
    for (const QString& name : bits_rows)
        make_selectable(*require<Label>(name));
    for (QStringView name : {names::length_shown, names::new_length_shown, names::subnet_total, names::ula})
        make_selectable(*require<Label>(name));

    // Addresses and MACs as a full-width input method gives them.
    m_address->set_input_folding(ipv6::folded_ipv6_char);
    m_mac->set_input_folding(ipv6::folded_ipv6_char);
    take_address_characters(std::array{m_subnet_number});

    for (HorizontalScrollBar* length : {m_length, m_new_length}) {
        length->setSingleStep(1);
        length->setPageStep(4); // a nibble: where the reverse zones fall
    }
    m_length->setRange(0, 128);
    m_length->setValue(64);
    m_new_length->setRange(65, 128);
    m_new_length->setValue(68);

    connect(m_address, &QLineEdit::textChanged, this, [this] { on_address_change(); });
    connect(m_length, &QScrollBar::valueChanged, this, [this] { on_length_change(); });
    connect(m_mac, &QLineEdit::textChanged, this, [this] { show_mac(); });
    connect(m_new_length, &QScrollBar::valueChanged, this, [this] { update_split(); });
    connect(m_subnet_number, &QLineEdit::textChanged, this, [this] { show_page(); });
    connect(m_previous, &QPushButton::clicked, this, [this] { step_page(-1); });
    connect(m_next, &QPushButton::clicked, this, [this] { step_page(1); });
    connect(m_list, &QPushButton::clicked, this, [this] { list_subnets(); });
    connect(require<CommandButton>(names::another_ula), &QPushButton::clicked, this, [this] { show_another_ula(); });
    connect_menu_command(names::menu);
    connect_exit_command(names::exit);

    on_address_change();
    show_another_ula();
}

void Ipv6Window::on_address_change()
{
    const auto read = ipv6::read_address6(m_address->text(), m_length->value());
    if (read && read.value().length_given && read.value().length != m_length->value()) {
        // A typed or pasted "/LENGTH" moves the length control, which then
        // leaves the box's text alone.
        m_following_text = true;
        m_length->setValue(read.value().length);
        m_following_text = false;
    }
    show_address();
}

void Ipv6Window::on_length_change()
{
    const QString text = m_address->text();
    const qsizetype slash = text.lastIndexOf(u'/');
    if (!m_following_text && slash >= 0) {
        // The box says the length too: it follows the control, and its
        // change shows the address at the new length.
        m_address->setText(text.left(slash + 1) + QString::number(m_length->value()));
        return;
    }
    show_address();
}

void Ipv6Window::show_address()
{
    require<Label>(names::length_shown)->setText(u"/"_s + QString::number(m_length->value()));
    const auto read = ipv6::read_address6(m_address->text(), m_length->value());
    if (!read) {
        clear_address(read.reason());
        return;
    }
    m_input = read.value();
    m_input->length = m_length->value();
    const ipv6::AddressFacts facts = ipv6::address_facts(*m_input);
    m_reason->clear();
    const QString zone = facts.input.zone.isEmpty() ? QString() : u"%"_s + facts.input.zone;
    require<Label>(names::compressed)->setText(facts.address + zone);
    require<Label>(names::expanded)->setText(facts.expanded);
    // The 128 bits as two rows of four groups of sixteen.
    const QStringList groups = facts.bits.split(u' ');
    require<Label>(bits_rows[0])->setText(groups.mid(0, 4).join(u' '));
    require<Label>(bits_rows[1])->setText(groups.mid(4).join(u' '));
    require<Label>(names::decimal)->setText(facts.decimal);
    require<Label>(names::network)->setText(facts.network_address + u"/"_s + QString::number(facts.input.length));
    require<Label>(names::last_address)->setText(facts.last_address);
    require<Label>(names::address_count)
        ->setText(u"2^"_s + QString::number(facts.address_count_log2) + u" = "_s + facts.address_count);
    require<Label>(names::count_64)->setText(facts.count_64.value_or(u"不适用（长于 /64）"_s));
    require<Label>(names::ptr)->setText(facts.ptr);
    m_zones->setText(facts.reverse_zones.join(u"\r\n"_s));
    require<Label>(names::zone_note)
        ->setText(facts.nibble_boundary ? QString()
                                        : u"/%1 不在 4 位边界上，由以上 %2 个区域委派"_s.arg(facts.input.length)
                                              .arg(facts.reverse_zones.size()));
    require<Label>(names::type)->setText(facts.type);
    require<Label>(names::type_block)->setText(facts.type_block);
    require<Label>(names::type_rfc)->setText(facts.type_rfc);
    require<Label>(names::reachable)->setText(ipv6::reachable_text(facts.globally_reachable));
    require<Label>(names::embedded)->setText(facts.embedded_ipv4 ? ipv6::embedded_ipv4_text(*facts.embedded_ipv4) : u"无"_s);
    show_mac();
    update_split();
}

void Ipv6Window::clear_address(const QString& reason)
{
    // Results of an earlier address must not pass for this one's.
    m_input.reset();
    m_reason->setText(reason);
    for (QStringView name : address_results)
        require<Label>(name)->clear();
    for (const QString& name : bits_rows)
        require<Label>(name)->clear();
    m_zones->setText(QString());
    show_mac();
    update_split();
}

void Ipv6Window::show_mac()
{
    const auto mac = ipv6::read_mac(m_mac->text());
    auto* reason = require<Label>(names::mac_reason);
    if (!mac) {
        reason->setText(wrapped_reason(mac.reason(), 30));
        for (QStringView name : mac_results)
            require<Label>(name)->clear();
        return;
    }
    reason->clear();
    const ipv6::Eui64Steps steps = ipv6::eui64_steps(mac.value());
    const Uint128 link_local = ipv6::link_local_address(steps.interface_id);
    const Uint128 solicited = ipv6::solicited_node(link_local);
    require<Label>(names::halves)->setText(steps.halves);
    require<Label>(names::inserted)->setText(steps.inserted);
    require<Label>(names::inverted)->setText(steps.inverted + (steps.universal ? u"（0 → 1）"_s : u"（1 → 0）"_s));
    require<Label>(names::interface_id)->setText(ipv6::interface_id_text(steps.interface_id));
    require<Label>(names::link_local)->setText(ipv6::canonical_text(link_local));
    require<Label>(names::mac_address)
        ->setText(m_input ? ipv6::canonical_text(ipv6::address_in_64(m_input->address, steps.interface_id)) : QString());
    require<Label>(names::solicited_node)->setText(ipv6::canonical_text(solicited));
    require<Label>(names::multicast_mac)->setText(ipv6::mac_text(ipv6::multicast_mac(solicited)));
}

void Ipv6Window::update_split()
{
    m_split.reset();
    const int length = m_length->value();
    // Only lengths past the prefix's: Qt keeps the value within the range.
    m_new_length->setRange(std::min(length + 1, 128), 128);
    m_new_length->setEnabled(length < 128);
    require<Label>(names::new_length_shown)->setText(u"/"_s + QString::number(m_new_length->value()));
    if (m_input && length < 128) {
        const auto split = ipv6::split_block(ipv6::block_of(m_input->address, length), m_new_length->value());
        if (split)
            m_split = split.value();
    }
    require<Label>(names::subnet_total)->setText(m_split ? ipv6::subnet_total_text(*m_split) : QString());
    show_page();
}

std::optional<Uint128> Ipv6Window::subnet_number() const
{
    if (!m_split)
        return std::nullopt;
    const std::optional<Uint128> k = address::read_decimal(m_subnet_number->text().trimmed());
    if (!k || !ipv6::has_subnet(*m_split, *k))
        return std::nullopt;
    return k;
}

void Ipv6Window::show_page()
{
    const std::optional<Uint128> k = subnet_number();
    if (!m_split) {
        m_split_reason->setText(m_input ? u"/128 不能再划分子网"_s : QString());
    } else if (!k) {
        m_split_reason->setText(u"“%1”：子网编号须为 0 到子网数减 1 的整数"_s.arg(m_subnet_number->text()));
    } else {
        m_split_reason->clear();
    }
    const std::vector<ipv6::NumberedSubnet> page =
        k ? ipv6::subnet_page(*m_split, *k, page_size) : std::vector<ipv6::NumberedSubnet>();
    m_page->setText(subnet_lines(page).join(u"\r\n"_s));
    m_previous->setEnabled(k && *k > 0);
    m_next->setEnabled(k && !page.empty() && page.back().index + 1 != 0
        && ipv6::has_subnet(*m_split, page.back().index + 1));
    m_list->setEnabled(k.has_value());
}

void Ipv6Window::step_page(int pages)
{
    const std::optional<Uint128> k = subnet_number();
    if (!k)
        return;
    const Uint128 step = page_size;
    Uint128 next = *k;
    if (pages < 0)
        next = *k >= step ? *k - step : Uint128(0);
    else if (*k + step > *k && ipv6::has_subnet(*m_split, *k + step))
        next = *k + step;
    m_subnet_number->setText(address::decimal_text(next));
}

void Ipv6Window::list_subnets()
{
    const std::optional<Uint128> k = subnet_number();
    if (!k)
        return;
    QStringList lines{u"%1 划分为 /%2，共 %3 个子网；从第 %4 个起："_s.arg(ipv6::block_text(m_split->parent))
            .arg(m_split->new_length)
            .arg(ipv6::subnet_total_text(*m_split), address::decimal_text(*k))};
    lines += numbered_lines(ipv6::subnet_page(*m_split, *k, page_size));
    // A list that could not be written is never opened.
    const auto path = write_command_file(*this, list_file, lines);
    if (path)
        open_command_file(*this, {u"notepad "_s + list_file, *path, ShellWindow::MaximisedWithFocus});
}

void Ipv6Window::show_another_ula()
{
    require<Label>(names::ula)->setText(ipv6::block_text(ipv6::unique_local_prefix(ipv6::random_global_id())));
}

} // namespace netcalc
