#pragma once

#include "core/ipv6/address6.h"
#include "core/ipv6/subnet_split.h"
#include "forms/window.h"

#include <optional>

namespace netcalc {

class CommandButton;
class HorizontalScrollBar;
class Label;
class MultiLineTextBox;
class TextBox;

// The IPv6 calculator: an address in any form with its prefix length and
// everything it shows (its texts, network, counts, reverse zones, type and
// embedded IPv4), the interface identifier a MAC address gives, the
// subnets of the prefix a page at a time, and a unique local prefix.
// Every result is computed at once from the inputs: each shown line costs
// the same whatever the prefix, and no list is enumerated past its page.
class Ipv6Window : public Window
{
    Q_OBJECT

public:
    explicit Ipv6Window(WindowManager& manager);

private:
    void on_address_change();
    void on_length_change();
    void show_address();
    void clear_address(const QString& reason);
    void show_mac();
    void update_split();
    void show_page();
    void step_page(int pages);
    void list_subnets();
    void show_another_ula();

    // The subnet number K the box holds, when it is a subnet of the split.
    std::optional<ipv6::Uint128> subnet_number() const;

    std::optional<ipv6::AddressInput> m_input; // the address read, none while the box is refused
    std::optional<ipv6::SubnetSplit> m_split;  // none at /128 and for a refused address
    bool m_following_text = false;             // the length control follows the box's "/LENGTH"

    TextBox* m_address = nullptr;
    HorizontalScrollBar* m_length = nullptr;
    HorizontalScrollBar* m_new_length = nullptr;
    TextBox* m_mac = nullptr;
    TextBox* m_subnet_number = nullptr;
    MultiLineTextBox* m_zones = nullptr;
    MultiLineTextBox* m_page = nullptr;
    Label* m_reason = nullptr;
    Label* m_split_reason = nullptr;
    CommandButton* m_previous = nullptr;
    CommandButton* m_next = nullptr;
    CommandButton* m_list = nullptr;
};

} // namespace netcalc
