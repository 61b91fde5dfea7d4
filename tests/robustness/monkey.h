#pragma once

#include <QString>
#include <QStringList>
#include <random>

namespace ipv4 {
class CommandButton;
class Window;
} // namespace ipv4

namespace ipv4::test {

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
    void paste_text();
    void click_button();
    void press_button_key(); // Enter, keypad Enter or Space on a focused button
    void move_scroll_bar();
    void resize_window();
    void focus_box();

    // A button of `window` to press, never an exit button; null to skip
    // this action. Notes the files the press will write.
    CommandButton* pick_button(Window& window);

    QString random_text();
    int pick(int below);
    void note(const QString& action);

    TestDesktop& m_desktop;
    quint64 m_seed;
    std::mt19937_64 m_random;
    bool m_list_written = false;
    bool m_report_written = false;
};

} // namespace ipv4::test
