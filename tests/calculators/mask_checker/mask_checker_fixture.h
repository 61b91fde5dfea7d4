#pragma once

#include "calculators/mask_checker/mask_checker_names.h"
#include "forms/text_file.h"
#include "tests/support/test_desktop.h"

#include <QStringList>

namespace netcalc {
class MultiLineTextBox;
class TextBox;
} // namespace netcalc

namespace netcalc::test {

// A fresh wildcard mask checker, shown as the program shows it, and what
// its boxes hold.
class MaskChecker
{
public:
    explicit MaskChecker(FileEncoding encoding = FileEncoding::named("UTF-8"));

    // Opens the checker from the menu's button, as a user does, and follows
    // the new window; the menu is shown first when it is not on screen.
    void open_from_menu();

    Window* window() const { return m_window; }
    // ipadd1(0..3) the address, ipadd1(4..7) the wildcard mask.
    TextBox* octet(int index) const;
    MultiLineTextBox* list(int index) const;
    QStringList octet_texts() const;
    QStringList list_texts() const;
    void click(QStringView button) const { test::click(m_window, button); }

    TestDesktop desktop;

private:
    Window* m_window = nullptr;
};

// Replaces a box's text by typing, the full stop on the keypad so that it
// stays in the box.
void retype(TextBox* box, const QString& text);

} // namespace netcalc::test
