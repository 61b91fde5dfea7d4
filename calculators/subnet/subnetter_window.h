#pragma once

#include "core/subnet/subnet_stepping.h"
#include "forms/window.h"

#include <array>

namespace netcalc {

class HorizontalScrollBar;
class Label;
class MultiLineTextBox;
class TextBox;

// The subnet mask calculator: a host address typed octet by octet and a
// mask length on a scroll bar, and around them everything about the
// subnet. The controls are the working storage: every handler reads its
// inputs from them, and the computation even reads the host bit strings
// back from their boxes.
class SubnetterWindow : public Window
{
    Q_OBJECT

public:
    explicit SubnetterWindow(WindowManager& manager);

    void on_load() override;

    // Octets of the classful network of the host address: 1 to 3.
    qint16 class_octets() const { return m_class_octets; }

private:
    void on_address_key_press(int index, char16_t& key);
    void on_address_change(int index);
    // The mask length's Change: rebuilds the whole display.
    void show_subnet();

    void next_subnet();
    void previous_subnet();
    void write_octets(const QList<subnet::OctetWrite>& writes);
    std::array<double, 4> octet_values() const;
    void list_subnets();
    void show_help();

    qint16 m_class_octets = 1;

    std::array<TextBox*, 4> m_address{};
    std::array<TextBox*, 4> m_host_bits{};
    std::array<TextBox*, 4> m_mask_bits{};
    std::array<TextBox*, 4> m_network_bits{};
    std::array<TextBox*, 4> m_broadcast_bits{};
    HorizontalScrollBar* m_mask_length = nullptr;
    Label* m_class = nullptr;
    Label* m_mask_length_shown = nullptr;
    Label* m_subnet_mask = nullptr;
    Label* m_subnet_mask_again = nullptr;
    Label* m_remark = nullptr;
    std::array<Label*, 4> m_info{};
    Label* m_network = nullptr;
    Label* m_network_again = nullptr;
    Label* m_broadcast = nullptr;
    MultiLineTextBox* m_hosts = nullptr;
};

} // namespace netcalc
