#pragma once

#include "app/window.h"

#include <array>

namespace ipv4 {

class MultiLineTextBox;
class TextBox;

// The wildcard mask checker: an address and an access-list wildcard mask,
// octet by octet, and for each octet the runs of values the pair matches.
class MaskCheckerWindow : public Window
{
    Q_OBJECT

public:
    explicit MaskCheckerWindow(WindowManager& manager);

private:
    void compute_match_lists();
    void send_report_to_editor();

    // Address octets 1..4, then wildcard mask octets 1..4.
    std::array<TextBox*, 8> m_octets{};
    std::array<MultiLineTextBox*, 4> m_match_lists{};
};

} // namespace ipv4
