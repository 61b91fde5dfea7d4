#include "calculators/subnet/subnetter_window.h"

#include "calculators/address_input.h"
#include "calculators/address_paste.h"
#include "calculators/subnet/subnetter_design.h"
#include "calculators/subnet/subnetter_names.h"
#include "core/subnet/address_class.h"
#include "core/subnet/host_octet.h"
#include "core/subnet/subnet_computation.h"
#include "core/subnet/subnet_list.h"
#include "forms/file_commands.h"
#include "forms/message_boxes.h"
#include "forms/multi_line_text_box.h"
#include "forms/selectable_label.h"
#include "forms/shell.h"
#include "forms/simple_controls.h"
#include "forms/text_box.h"
#include "forms/window_manager.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

namespace names = subnetter_names;

constexpr int listed_subnets = 20;

// A bit string is read from its first bit, even where the box is too
// narrow for all eight. A box whose bits stay is left alone: setting the
// same text again would move the caret to the end and back, and repaint.
void show_bits(TextBox* box, const QString& bits)
{
    if (box->text() != bits)
        box->setText(bits);
    box->setCursorPosition(0);
}

} // namespace

SubnetterWindow::SubnetterWindow(WindowManager& manager) : Window(manager, subnetter_design())
{
    build(subnetter_controls());

    m_address = require_array<TextBox, 4>(names::address);
    m_host_bits = require_array<TextBox, 4>(names::host_bits);
    m_mask_bits = require_array<TextBox, 4>(names::mask_bits);
    m_network_bits = require_array<TextBox, 4>(names::network_bits);
    m_broadcast_bits = require_array<TextBox, 4>(names::broadcast_bits);
    m_info = require_array<Label, 4>(names::figures);
    m_mask_length = require<HorizontalScrollBar>(names::mask_length);
    m_class = require<Label>(names::address_class);
    m_mask_length_shown = require<Label>(names::mask_length_shown);
    m_subnet_mask = require<Label>(names::subnet_mask);
    m_subnet_mask_again = require<Label>(names::subnet_mask_shown);
    m_remark = require<Label>(names::remark);
    m_network = require<Label>(names::network);
    m_network_again = require<Label>(names::network_shown);
    m_broadcast = require<Label>(names::broadcast);
    m_hosts = require<MultiLineTextBox>(names::host_range);

    // Every result label can be selected and copied as well.
    for (Label* result : {m_class, m_remark, m_mask_length_shown, m_subnet_mask, m_subnet_mask_again,
             m_network, m_network_again, m_broadcast})
        make_selectable(*result);
    for (Label* figure : m_info)
        make_selectable(*figure);

    m_mask_length->setRange(1, 32);
    m_mask_length->setSingleStep(1);
    m_mask_length->setPageStep(1);
    m_mask_length->setValue(16);
    connect(m_mask_length, &QScrollBar::valueChanged, this, [this] { show_subnet(); });

    for (int i = 0; i < 4; ++i) {
        TextBox* box = m_address[std::size_t(i)];
        box->set_key_filter([this, i](char16_t& key) { on_address_key_press(i, key); });
        // Typing then replaces an octet of up to three digits.
        connect(box, &TextBox::gotFocus, this, [box] { box->select_range(0, 3); });
        connect(box, &QLineEdit::textChanged, this, [this, i] { on_address_change(i); });
    }
    take_address_characters(m_address);
    attach_address_paste(m_address, [this](int length) { m_mask_length->setValue(length); });

    connect_menu_command(names::menu);
    connect_exit_command(names::exit);
    connect(
        require<CommandButton>(names::next_subnet), &QPushButton::clicked, this, [this] { next_subnet(); });
    connect(require<CommandButton>(names::previous_subnet), &QPushButton::clicked, this,
        [this] { previous_subnet(); });
    connect(
        require<CommandButton>(names::list_subnets), &QPushButton::clicked, this, [this] { list_subnets(); });
    connect(require<CommandButton>(names::help), &QPushButton::clicked, this, [this] { show_help(); });
}

void SubnetterWindow::on_load()
{
    m_class_octets = 1;
    show_subnet();
}

void SubnetterWindow::on_address_key_press(int index, char16_t& key)
{
    if (key == u'.')
        m_address[std::size_t((index + 1) % 4)]->setFocus(Qt::OtherFocusReason);
    const bool digit = key >= u'0' && key <= u'9';
    const bool backspace = key == 8;
    if (!digit && !backspace)
        key = 0;
}

void SubnetterWindow::on_address_change(int index)
{
    TextBox* box = m_address[std::size_t(index)];
    // Setting the text runs this handler again for "255" before going on.
    if (subnet::exceeds_octet(box->text()))
        box->setText(u"255"_s);

    const QString text = box->text();
    show_bits(m_host_bits[std::size_t(index)], subnet::host_octet_bits(text));

    if (index == 0) {
        const qint16 previous = m_class_octets;
        const subnet::AddressClass found = subnet::address_class(subnet::host_octet_value(text));
        m_class->setText(found.caption);
        m_class_octets = found.class_octets;
        // Only a change of class resets the mask: within a class the user's
        // choice stays. Moving the scroll bar recomputes on its own.
        if (m_class_octets != previous)
            m_mask_length->setValue(found.default_mask_length);
    }
    show_subnet();
}

void SubnetterWindow::show_subnet()
{
    std::array<QString, 4> host_bits;
    for (std::size_t i = 0; i < 4; ++i)
        host_bits[i] = m_host_bits[i]->text();
    const subnet::SubnetDisplay shown = subnet::compute_subnet(qint16(m_mask_length->value()), m_class_octets, host_bits);

    m_mask_length_shown->setText(shown.mask_length);
    m_subnet_mask->setText(shown.subnet_mask);
    m_subnet_mask_again->setText(shown.subnet_mask);
    if (shown.supernetting) {
        for (Label* info : m_info)
            info->clear();
    } else {
        m_info[0]->setText(shown.subnet_bits);
        m_info[1]->setText(shown.subnet_count);
        m_info[3]->setText(shown.host_bits);
        m_info[2]->setText(shown.host_count);
    }
    m_remark->setText(shown.remark);
    for (std::size_t i = 0; i < 4; ++i)
        show_bits(m_mask_bits[i], shown.mask_octets[i]);
    for (std::size_t i = 0; i < 4; ++i)
        show_bits(m_network_bits[i], shown.network_octets[i]);
    m_network->setText(shown.network);
    m_network_again->setText(shown.network);
    for (std::size_t i = 0; i < 4; ++i)
        show_bits(m_broadcast_bits[i], shown.broadcast_octets[i]);
    m_broadcast->setText(shown.broadcast);
    if (shown.field_warning)
        m_remark->setText(*shown.field_warning);
    m_hosts->setText(shown.host_range);
}

std::array<double, 4> SubnetterWindow::octet_values() const
{
    std::array<double, 4> values{};
    for (std::size_t i = 0; i < 4; ++i)
        values[i] = subnet::host_octet_value(m_address[i]->text());
    return values;
}

// Each text set raises its box's Change, which may change the class and
// the mask length before the next box is written.
void SubnetterWindow::write_octets(const QList<subnet::OctetWrite>& writes)
{
    for (const subnet::OctetWrite& write : writes)
        m_address[std::size_t(write.box)]->setText(write.text);
}

void SubnetterWindow::next_subnet()
{
    write_octets(subnet::next_subnet_writes(m_mask_length->value(), octet_values()));
}

void SubnetterWindow::previous_subnet()
{
    write_octets(subnet::previous_subnet_writes(m_mask_length->value(), octet_values()));
}

void SubnetterWindow::list_subnets()
{
    QStringList lines{subnet::subnet_list_header()};
    for (int i = 0; i < listed_subnets; ++i) {
        lines.append(subnet::subnet_list_row(m_network->text(), m_hosts->text(), m_broadcast->text()));
        next_subnet();
        repaint(); // the user sees the subnets go by
    }
    for (int i = 0; i < listed_subnets; ++i)
        previous_subnet();

    // A list that could not be written is never opened: the launcher would
    // show whatever an earlier run left behind.
    // The launcher names the list relative to its own folder, where the
    // shell runs it.
    const QString list_file = u"子网.txt"_s;
    const QString launcher = u"subnet.bat"_s;
    const auto list_path = write_command_file(*this, list_file, lines);
    if (list_path && write_command_file(*this, launcher, {u"start "_s + list_file}))
        open_command_file(*this, {launcher, *list_path, ShellWindow::MinimisedWithoutFocus});
}

void SubnetterWindow::show_help()
{
    manager().messages().show(this, u"为什么比预期的多了 2 个 ?"_s,
        u"现代联网假定你可以使用第一个和最后一个子网。有些书籍从这个数目中减去了 2。\r\n."_s);
}

} // namespace netcalc
