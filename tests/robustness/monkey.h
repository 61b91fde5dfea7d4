#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <random>

namespace netcalc {
class CommandButton;
class Window;
} // namespace netcalc

namespace netcalc::test {

class TestDesktop;

// Drives the program through random user actions with a seeded generator,
// so a failing sequence can be replayed from its seed. After every action
// it checks what must always hold; the first violation is kept in
// `failure`, described with the seed and the step.
class Monkey
{
public:
    Monkey(TestDesktop& desktop, quint64 seed);

    // Runs up to `events` actions; false at the first broken invariant.
    bool run(int events);

    QString failure;
    QStringList log; // the last few actions, for the failure report
    int events_run = 0;

private:
    void act();
    bool check();

    void type_key();
    // What an input method sends: a composition, a commit of full-width
    // digits, Chinese full stops, letters and Chinese, or a passed-on
    // release of the full-stop key.
    void use_input_method();
    void paste_text();
    void paste_address();
    void click_button();
    void press_button_key(); // Enter, keypad Enter or Space on a focused button
    void move_scroll_bar();
    void resize_window();
    void focus_box();

    // The window the program shows now (one at a time), or null.
    Window* shown_window() const;
    // A button of the shown window to press, never an exit button; null to
    // skip this action. Notes the files the press will write.
    CommandButton* pick_button();

    QString random_text();
    QString random_address(bool with_mask_length);
    bool check_pasted_address();
    int pick(int below);
    void note(const QString& action);

    TestDesktop& m_desktop;
    quint64 m_seed;
    std::mt19937_64 m_random;
    bool m_list_written = false;
    bool m_report_written = false;

    // What the last whole address pasted must have left: the row's boxes
    // and the mask length (0: none), checked after the action.
    struct PastedAddress {
        QString window;
        QStringList boxes;
        QStringList texts;
        int mask_length = 0;
    };
    std::optional<PastedAddress> m_pasted;
};

} // namespace netcalc::test
