#pragma once

#include "forms/window.h"

#include <vector>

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
    std::vector<TextBox*> m_octets;          // ipadd1(0..7): address, then wildcard mask
    std::vector<MultiLineTextBox*> m_match_lists; // validip(0..3)
};

} // namespace ipv4
