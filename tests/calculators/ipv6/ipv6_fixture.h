#pragma once

#include "calculators/ipv6/ipv6_names.h"
#include "calculators/ipv6/ipv6_window.h"
#include "forms/text_file.h"
#include "tests/support/test_desktop.h"

#include <QString>

namespace netcalc {
class HorizontalScrollBar;
class TextBox;
} // namespace netcalc

namespace netcalc::test {

// The IPv6 calculator opened from the launcher's button, as a user reaches
// it, and what it shows.
class Ipv6Calculator
{
public:
    explicit Ipv6Calculator(FileEncoding encoding = FileEncoding::named("UTF-8"));

    Ipv6Window* window() const { return m_window; }
    TextBox* box(QStringView name) const;
    HorizontalScrollBar* scroll_bar(QStringView name) const;

    // Replaces a box's text by typing it, key by key, into the box.
    void type(QStringView box, const QString& text) const;
    // Pastes the text into the emptied box with Ctrl+V; false when this
    // platform has no clipboard.
    bool paste(QStringView box, const QString& text) const;
    // What a label or a multi-line box shows ("\n" line ends).
    QString shown(QStringView name) const;
    bool enabled(QStringView name) const;
    void click(QStringView button) const { test::click(m_window, button); }

    TestDesktop desktop;

private:
    Ipv6Window* m_window = nullptr;
};

} // namespace netcalc::test
