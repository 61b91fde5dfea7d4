#pragma once

#include "calculators/mask_checker/mask_checker_names.h"
#include "forms/window.h"

#include <array>
#include <cstdint>

namespace netcalc {

class MultiLineTextBox;
class TextBox;

// The wildcard mask checker: an address and an access-list wildcard mask,
// octet by octet, and for each octet the runs of values the pair matches.
class MaskCheckerWindow : public Window
{
    Q_OBJECT

public:
    explicit MaskCheckerWindow(WindowManager& manager);

    // Writes the pair's octets into the eight boxes, as if typed, and
    // computes its match lists.
    void show_pair(std::uint32_t address, std::uint32_t wildcard);

private:
    void compute_match_lists();
    void send_report_to_editor();

    // Address octets 1..4, then wildcard mask octets 1..4.
    std::array<TextBox*, mask_checker_names::octet_count> m_octets{};
    std::array<MultiLineTextBox*, mask_checker_names::match_list_count> m_match_lists{};
};

} // namespace netcalc
