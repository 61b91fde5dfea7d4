#include "tests/robustness/monkey.h"

#include "calculators/acl/acl_names.h"
#include "calculators/ipv6/ipv6_names.h"
#include "calculators/sets/sets_names.h"
#include "calculators/prefix_list/prefix_list_names.h"
#include "calculators/decimal/decimal_names.h"
#include "calculators/mask_checker/mask_checker_names.h"
#include "calculators/subnet/subnetter_names.h"
#include "calculators/summarise/summarise_names.h"
#include "calculators/subnet/subnetter_window.h"
#include "calculators/vlsm/vlsm_names.h"
#include "calculators/window_names.h"
#include "core/notation/pasted_address.h"
#include "core/subnet/host_octet.h"
#include "core/subnet/subnet_computation.h"
#include "forms/multi_line_text_box.h"
#include "forms/simple_controls.h"
#include "forms/text_box.h"
#include "tests/support/files.h"
#include "tests/support/input_method.h"
#include "tests/support/test_desktop.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace netcalc::test {
namespace {

namespace names = window_names;

// The buttons that end the program: they are exercised on their own.
bool is_exit_button(const Window& window, const QString& button)
{
    if (window.name() == names::subnetter)
        return button == subnetter_names::exit;
    if (window.name() == names::mask_checker)
        return button == mask_checker_names::exit;
    if (window.name() == names::vlsm)
        return button == vlsm_names::exit;
    if (window.name() == names::summarise)
        return button == summarise_names::exit;
    if (window.name() == names::acl)
        return button == acl_names::exit;
    if (window.name() == names::ipv6)
        return button == ipv6_names::exit;
    if (window.name() == names::sets)
        return button == sets_names::exit;
    if (window.name() == names::prefix_list)
        return button == prefix_list_names::exit;
    return window.name() == names::decimal && button == decimal_names::exit;
}

// The buttons that open a modal dialog, which would wait for a person:
// the window's own test drives it.
bool opens_a_dialog(const Window& window, const QString& button)
{
    return window.name() == names::vlsm && (button == vlsm_names::export_csv || button == vlsm_names::import_csv);
}

template <class Widget>
QList<Widget*> children_of(Window& window)
{
    return window.findChildren<Widget*>();
}

} // namespace

Monkey::Monkey(TestDesktop& desktop, quint64 seed) : m_desktop(desktop), m_seed(seed), m_random(seed) { }

int Monkey::pick(int below) { return int(std::uniform_int_distribution<int>(0, below - 1)(m_random)); }

void Monkey::note(const QString& action)
{
    log.append(action);
    if (log.size() > 12)
        log.removeFirst();
}

bool Monkey::run(int events)
{
    for (events_run = 0; events_run < events; ++events_run) {
        act();
        TestDesktop::flush_deleted_windows();
        if (!check()) {
            failure = u"seed %1, event %2: %3\nlast actions:\n  %4"_s.arg(m_seed)
                          .arg(events_run)
                          .arg(failure, log.join(u"\n  "_s));
            return false;
        }
    }
    return true;
}

void Monkey::act()
{
    const int choice = pick(100);
    if (choice < 33)
        type_key();
    else if (choice < 38)
        use_input_method();
    else if (choice < 48)
        paste_text();
    else if (choice < 54)
        paste_address();
    else if (choice < 67)
        click_button();
    else if (choice < 77)
        move_scroll_bar();
    else if (choice < 85)
        resize_window();
    else if (choice < 90)
        press_button_key();
    else
        focus_box();
}

QString Monkey::random_text()
{
    // clang-format off
    static const QString specials[] = {
        u""_s,     u"0"_s,      u"255"_s,     u"256"_s,    u"-5"_s,     u"-40000"_s, u"-1e999"_s,
        u"1e999"_s, u"nan"_s,   u"inf"_s,     u"-inf"_s,   u"1.5"_s,    u"255.5"_s,  u"0.5"_s,
        u"007"_s,  u"17abc"_s,  u"abc"_s,     u"+5"_s,     u"-0"_s,     u"1e-400"_s, u".5"_s,
        u"１２"_s,  u"子网"_s,   u"🙂"_s,      u"   7"_s,   u"0x1F"_s,   u"1,5"_s,    u"127"_s,
        u"192"_s,  u"224"_s,    u"4294967296"_s, u"-32768"_s, u"32767"_s, u"65535"_s, u"1\r\n2"_s,
        // Almost an address: half of one, a fifth or sixth part, a bad mask
        // length, right-to-left marks, a mask length where none is taken.
        u"10.1"_s, u"10.1.2"_s, u"10.1.2.3.4"_s, u"10.1.2.3.4.5"_s, u"10.1.2.3/33"_s, u"10.1.2.3/0"_s,
        u"10.1.2.3/"_s, u"1..2.3"_s, u"\u202e10.1.2.3"_s, u"\u200f192.168.1.1\u200e"_s, u"١٠.١.٢.٣"_s,
    };
    // clang-format on
    switch (pick(8)) {
    case 0:
        return QString(10000, u'9');
    case 1: {
        // Latin, Chinese and full-width digits: what a user can paste here.
        static const std::pair<char16_t, int> ranges[] = {{0x20, 0x5f}, {0x4e00, 0x5200}, {0xff10, 10}};
        QString soup;
        const int length = pick(10000);
        for (int i = 0; i < length; ++i) {
            const auto& [first, count] = ranges[pick(int(std::size(ranges)))];
            soup.append(QChar(char16_t(first + pick(count))));
        }
        return soup;
    }
    case 6: {
        // Binary: any bytes, invalid UTF-8 becoming U+FFFD, NUL included.
        QByteArray bytes;
        const int length = pick(2000);
        for (int i = 0; i < length; ++i)
            bytes.append(char(pick(256)));
        return pick(2) ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
    }
    case 7: {
        // Right-to-left: Hebrew and Arabic letters, Arabic-Indic digits and
        // the direction marks and overrides, mixed with an address's digits.
        static const QString alphabet
            = u"אבגדהابتث٠١٢٣٤٥٦٧٨٩\u200e\u200f\u202a\u202b\u202c\u202d\u202e\u2066\u2067\u2069"
              u"0123456789./"_s;
        QString text;
        const int length = pick(40);
        for (int i = 0; i < length; ++i)
            text.append(alphabet[pick(int(alphabet.size()))]);
        return text;
    }
    case 2:
    case 3: {
        static const QString alphabet = u"0123456789.-+eE abc子"_s;
        QString text;
        const int length = pick(12);
        for (int i = 0; i < length; ++i)
            text.append(alphabet[pick(int(alphabet.size()))]);
        return text;
    }
    default:
        return specials[pick(int(std::size(specials)))];
    }
}

void Monkey::type_key()
{
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    static const Key keys[] = {
        {Qt::Key_0, {}, "0"},
        {Qt::Key_1, {}, "1"},
        {Qt::Key_2, {}, "2"},
        {Qt::Key_5, {}, "5"},
        {Qt::Key_7, {}, "7"},
        {Qt::Key_9, {}, "9"},
        {Qt::Key_Period, {}, "."},
        {Qt::Key_Period, {}, "."},
        {Qt::Key_Period, Qt::KeypadModifier, "keypad ."},
        {Qt::Key_3, Qt::KeypadModifier, "keypad 3"},
        {Qt::Key_A, {}, "a"},
        {Qt::Key_E, {}, "e"},
        {Qt::Key_Minus, {}, "-"},
        {Qt::Key_Plus, {}, "+"},
        {Qt::Key_Space, {}, "space"},
        {Qt::Key_Backspace, {}, "backspace"},
        {Qt::Key_Backspace, {}, "backspace"},
        {Qt::Key_Delete, {}, "delete"},
        {Qt::Key_Left, {}, "left"},
        {Qt::Key_Right, {}, "right"},
        {Qt::Key_Home, {}, "home"},
        {Qt::Key_End, {}, "end"},
        {Qt::Key_Tab, {}, "tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "shift+tab"},
        {Qt::Key_Return, {}, "enter"},
        {Qt::Key_Escape, {}, "escape"},
        {Qt::Key_A, Qt::ControlModifier, "ctrl+a"},
        {Qt::Key_Z, Qt::ControlModifier, "ctrl+z"},
        {Qt::Key_Y, Qt::ControlModifier, "ctrl+y"},
        {Qt::Key_V, Qt::ControlModifier, "ctrl+v"},
        {Qt::Key_X, Qt::ControlModifier, "ctrl+x"},
        {Qt::Key_Up, {}, "up"},
        {Qt::Key_PageDown, {}, "page down"},
        {Qt::Key_Space, {}, "space"},
    };
    const Key& key = keys[pick(int(std::size(keys)))];
    QWidget* target = QApplication::focusWidget();
    if (!target) {
        const QStringList loaded = m_desktop.windows.loaded_names();
        if (loaded.isEmpty())
            return;
        target = m_desktop.loaded(loaded.first());
    }
    // Space or Enter on a focused exit button would end the program: that
    // is exercised on its own; on a button with a dialog they would wait
    // for a person.
    const bool presses = key.key == Qt::Key_Space || key.key == Qt::Key_Return || key.key == Qt::Key_Enter;
    if (auto* window = qobject_cast<Window*>(target->window()); window && presses
        && (is_exit_button(*window, target->objectName()) || opens_a_dialog(*window, target->objectName())))
        return;
    note(u"key %1 into %2"_s.arg(QString::fromLatin1(key.name), target->objectName()));
    if (key.key == Qt::Key_V && key.modifiers == Qt::ControlModifier)
        QGuiApplication::clipboard()->setText(random_text().left(64));
    QTest::keyClick(target, key.key, key.modifiers);
}

void Monkey::use_input_method()
{
    if (!QApplication::focusWidget())
        return;
    static const QString alphabet = u"０１２３４５６７８９。．｡.19a一 "_s;
    QStringList steps;
    switch (pick(4)) {
    case 0:
        steps.append(u"preedit "_s + QStringList{u"ni"_s, u"yi"_s, u"zhong"_s, QString()}[pick(4)]);
        break;
    case 1:
        steps.append(u"release ."_s);
        break;
    default: {
        QString text;
        const int length = 1 + pick(8);
        for (int i = 0; i < length; ++i)
            text.append(alphabet[pick(int(alphabet.size()))]);
        steps.append(u"commit "_s + text);
        break;
    }
    }
    note(u"input method: %1 into %2"_s.arg(steps.join(u", "_s), QApplication::focusWidget()->objectName()));
    play_input_method(steps);
}

void Monkey::paste_text()
{
    Window* window = shown_window();
    if (!window)
        return;
    QList<QWidget*> boxes;
    for (TextBox* box : children_of<TextBox>(*window)) {
        if (!box->isReadOnly())
            boxes.append(box);
    }
    for (MultiLineTextBox* box : children_of<MultiLineTextBox>(*window)) {
        if (!box->isReadOnly())
            boxes.append(box);
    }
    if (boxes.isEmpty())
        return;
    QWidget* box = boxes[pick(int(boxes.size()))];
    const QString text = random_text();
    note(u"paste %1 characters (%2) into %3"_s.arg(text.size()).arg(text.left(12), box->objectName()));
    if (pick(2) == 0) {
        QGuiApplication::clipboard()->setText(text);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else if (auto* line = qobject_cast<TextBox*>(box)) {
        line->setText(text);
    } else {
        static_cast<MultiLineTextBox*>(box)->setText(text);
    }
}

QString Monkey::random_address(bool with_mask_length)
{
    QStringList parts;
    for (int i = 0; i < 4; ++i) {
        switch (pick(8)) {
        case 0:
            parts.append(QString(1 + pick(5), u'0') + QString::number(pick(256))); // leading zeros
            break;
        case 1:
            parts.append(QString::number(256 + pick(100000))); // above 255
            break;
        case 2:
            parts.append(QString(1 + pick(40), u'9'));
            break;
        default:
            parts.append(QString::number(pick(256)));
        }
    }
    QString text = parts.join(u'.');
    if (with_mask_length)
        text += u'/' + QString::number(1 + pick(32));
    static const QString around[] = {u""_s, u" "_s, u"\t"_s, u"\r\n"_s, u"\n"_s, u"\u3000"_s, u"  "_s};
    return around[pick(int(std::size(around)))] + text + around[pick(int(std::size(around)))];
}

void Monkey::paste_address()
{
    Window* window = shown_window();
    if (!window || window->name() == names::menu || window->name() == names::acl || window->name() == names::ipv6
        || window->name() == names::sets || window->name() == names::prefix_list)
        return; // the generator, the IPv6 calculator, the sets and the prefix lists have no octet boxes: their boxes take pasted text
    const bool subnetter = window->name() == names::subnetter;
    const bool checker = window->name() == names::mask_checker;
    const QStringView array = subnetter ? subnetter_names::address
        : checker                       ? mask_checker_names::octets
                                        : decimal_names::octets;
    const int index = pick(checker ? 8 : 4);
    const int first = index < 4 ? 0 : 4;
    auto* box = window->find<TextBox>(element_name(array, index));
    if (!box)
        return;

    // A mask length now and then where the window takes none: that is no
    // whole address there, and goes into the box as before.
    const bool with_mask_length = subnetter ? pick(2) == 0 : pick(6) == 0;
    const QString text = random_address(with_mask_length);
    const int how = pick(3);
    note(u"paste the address %1 into %2 by %3"_s.arg(text.left(60), box->objectName(),
        how == 0       ? u"ctrl+v"_s
            : how == 1 ? u"shift+insert"_s
                       : u"the menu"_s));

    const std::optional<netcalc::notation::PastedAddress> address = notation::read_pasted_address(text);
    PastedAddress expected{window->name(), {}, {}, 0};
    for (int i = 0; i < 4; ++i) {
        TextBox* row_box = window->find<TextBox>(element_name(array, first + i));
        expected.boxes.append(row_box->objectName());
        expected.texts.append(row_box->text());
    }
    const bool whole = address && (subnetter || !address->mask_length);
    if (whole) {
        for (int i = 0; i < 4; ++i) {
            const QString& part = address->octets[std::size_t(i)];
            expected.texts[i] = subnetter && subnet::exceeds_octet(part) ? u"255"_s : part;
        }
        expected.mask_length = address->mask_length.value_or(0);
    } else {
        expected.texts[index - first] = QString(); // the box takes the text as before: not checked
    }

    QGuiApplication::clipboard()->setText(text);
    box->setFocus(Qt::MouseFocusReason);
    if (how == 0) {
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else if (how == 1) {
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    } else {
        const QPoint inside(1, box->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, box->mapToGlobal(inside));
        QApplication::sendEvent(box, &event);
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            QAction* paste = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->text().startsWith(QLineEdit::tr("&Paste")))
                    paste = action;
            }
            menu->close();
            if (paste)
                paste->trigger();
        }
    }
    m_pasted = expected;
    if (!whole)
        m_pasted->texts[index - first] = box->text(); // whatever the box made of it
}

bool Monkey::check_pasted_address()
{
    const std::optional<PastedAddress> pasted = std::exchange(m_pasted, std::nullopt);
    if (!pasted)
        return true;
    Window* window = m_desktop.loaded(pasted->window);
    if (!window) {
        failure = u"pasting an address left %1"_s.arg(pasted->window);
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        const QString shown = window->find<TextBox>(pasted->boxes[i])->text();
        if (shown != pasted->texts[i]) {
            failure = u"after the paste %1 holds %2, not %3"_s.arg(
                pasted->boxes[i], shown.left(40), pasted->texts[i].left(40));
            return false;
        }
    }
    if (pasted->mask_length != 0) {
        const int length = window->find<HorizontalScrollBar>(subnetter_names::mask_length)->value();
        if (length != pasted->mask_length) {
            failure = u"after the paste the mask length is %1, not %2"_s.arg(length).arg(pasted->mask_length);
            return false;
        }
    }
    return true;
}

Window* Monkey::shown_window() const { return m_desktop.loaded(m_desktop.windows.loaded_names().value(0)); }

CommandButton* Monkey::pick_button()
{
    Window* shown = shown_window();
    if (!shown)
        return nullptr;
    Window& window = *shown;
    QList<CommandButton*> buttons;
    for (CommandButton* button : children_of<CommandButton>(window)) {
        if (!is_exit_button(window, button->objectName()) && !opens_a_dialog(window, button->objectName()))
            buttons.append(button);
    }
    if (buttons.isEmpty())
        return nullptr;
    CommandButton* button = buttons[pick(int(buttons.size()))];
    const bool list
        = window.name() == names::subnetter && button->objectName() == subnetter_names::list_subnets;
    if (list && pick(4) != 0)
        return nullptr; // the list walks 40 subnets: keep it rarer than the other buttons
    m_list_written = m_list_written || list;
    m_report_written = m_report_written
        || (window.name() == names::mask_checker && button->objectName() == mask_checker_names::send_report);
    return button;
}

void Monkey::click_button()
{
    CommandButton* button = pick_button();
    if (!button)
        return;
    const Window* window = shown_window();
    note(u"click %1 of %2"_s.arg(button->objectName(), window->name()));
    QTest::mouseClick(button, Qt::LeftButton);
}

void Monkey::press_button_key()
{
    CommandButton* button = pick_button();
    if (!button)
        return;
    const Window* window = shown_window();
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    static const Key keys[] = {
        {Qt::Key_Return, {}, "enter"},
        {Qt::Key_Enter, Qt::KeypadModifier, "keypad enter"},
        {Qt::Key_Space, {}, "space"},
    };
    const Key& key = keys[pick(int(std::size(keys)))];
    note(u"%1 on %2 of %3"_s.arg(QString::fromLatin1(key.name), button->objectName(), window->name()));
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, key.key, key.modifiers);
}

void Monkey::move_scroll_bar()
{
    Window* window = m_desktop.loaded(names::subnetter);
    if (!window)
        return focus_box();
    auto* bar = window->find<HorizontalScrollBar>(subnetter_names::mask_length);
    if (pick(2) == 0) {
        const int value = 1 + pick(32);
        note(u"mask length %1"_s.arg(value));
        bar->setValue(value);
    } else {
        note(u"scroll bar step"_s);
        bar->triggerAction(
            pick(2) ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderPageStepSub);
    }
}

void Monkey::resize_window()
{
    Window* window = shown_window();
    if (!window)
        return;
    if (pick(6) == 0) {
        note(u"minimise and restore %1"_s.arg(window->name()));
        window->showMinimized();
        QCoreApplication::processEvents();
        window->showNormal();
        return;
    }
    const QSize size(1 + pick(pick(5) == 0 ? 4000 : 900), 1 + pick(pick(5) == 0 ? 3000 : 700));
    note(u"resize %1 to %2 × %3"_s.arg(window->name()).arg(size.width()).arg(size.height()));
    window->resize(size);
    QCoreApplication::processEvents();
}

void Monkey::focus_box()
{
    Window* window = shown_window();
    if (!window)
        return;
    const QList<TextBox*> boxes = children_of<TextBox>(*window);
    if (boxes.isEmpty())
        return;
    TextBox* box = boxes[pick(int(boxes.size()))];
    note(u"click into %1"_s.arg(box->objectName()));
    QTest::mouseClick(
        box, Qt::LeftButton, {}, QPoint(1 + pick(std::max(1, box->width() - 1)), box->height() / 2));
}

bool Monkey::check()
{
    if (!check_pasted_address())
        return false;
    const QStringList loaded = m_desktop.windows.loaded_names();
    // The generator opens a line in the checker and stays open beside it.
    const bool generator_and_checker = loaded.size() == 2 && loaded.contains(names::acl)
        && loaded.contains(names::mask_checker);
    if ((loaded.size() != 1 && !generator_and_checker) || m_desktop.ended != 0) {
        failure = u"%1 windows loaded (%2), program ended %3 times"_s.arg(loaded.size())
                      .arg(loaded.join(u", "_s))
                      .arg(m_desktop.ended);
        return false;
    }
    for (const ShownMessage& message : m_desktop.messages.messages) {
        if (message.title != u"为什么比预期的多了 2 个 ?"_s) {
            failure = u"unexpected message: %1"_s.arg(message.text);
            return false;
        }
    }

    if (auto* subnetter = qobject_cast<SubnetterWindow*>(m_desktop.loaded(names::subnetter))) {
        auto text = [subnetter](const QString& name) {
            if (auto* label = subnetter->find<Label>(name))
                return label->text();
            if (auto* box = subnetter->find<TextBox>(name))
                return box->text();
            if (auto* box = subnetter->find<MultiLineTextBox>(name))
                return box->text();
            return u"<missing>"_s;
        };
        std::array<QString, 4> host_bits;
        for (int i = 0; i < 4; ++i) {
            host_bits[std::size_t(i)] = text(element_name(subnetter_names::host_bits, i));
            const QString address = text(element_name(subnetter_names::address, i));
            if (subnet::exceeds_octet(address)) {
                failure = u"sub_address(%1) holds %2, above 255"_s.arg(i).arg(address.left(20));
                return false;
            }
            if (!host_bits[std::size_t(i)].isEmpty()
                && host_bits[std::size_t(i)] != subnet::host_octet_bits(address)) {
                failure = u"sub_host_bin(%1) is %2 for the octet %3"_s.arg(i).arg(
                    host_bits[std::size_t(i)], address.left(20));
                return false;
            }
        }
        const int length = subnetter->find<HorizontalScrollBar>(subnetter_names::mask_length)->value();
        const subnet::SubnetDisplay expected = subnet::compute_subnet(qint16(length), subnetter->class_octets(), host_bits);
        namespace c = subnetter_names;
        const std::pair<QString, QString> shown[] = {
            {c::mask_length_shown.toString(), expected.mask_length},
            {c::subnet_mask.toString(), expected.subnet_mask},
            {c::subnet_mask_shown.toString(), expected.subnet_mask},
            {element_name(c::figures, 0), expected.subnet_bits},
            {element_name(c::figures, 1), expected.subnet_count},
            {element_name(c::figures, 2), expected.host_count},
            {element_name(c::figures, 3), expected.host_bits},
            {c::remark.toString(), expected.shown_remark()},
            {c::network.toString(), expected.network},
            {c::network_shown.toString(), expected.network},
            {c::broadcast.toString(), expected.broadcast},
            {c::host_range.toString(), expected.host_range},
        };
        for (const auto& [name, value] : shown) {
            if (text(name) != value) {
                failure = u"%1 shows %2, a fresh computation gives %3"_s.arg(name, text(name), value);
                return false;
            }
        }
        for (int i = 0; i < 4; ++i) {
            const std::size_t o = std::size_t(i);
            if (text(element_name(subnetter_names::mask_bits, i)) != expected.mask_octets[o]
                || text(element_name(subnetter_names::network_bits, i)) != expected.network_octets[o]
                || text(element_name(subnetter_names::broadcast_bits, i)) != expected.broadcast_octets[o]) {
                failure = u"bit strings of octet %1 differ from a fresh computation"_s.arg(i);
                return false;
            }
        }
    }

    if (m_list_written) {
        const QByteArray bat = read_all(u"subnet.bat"_s);
        const QStringList lines = QString::fromUtf8(read_all(u"子网.txt"_s)).split(u"\r\n"_s);
        bool well_formed = bat == QByteArray("start \xe5\xad\x90\xe7\xbd\x91.txt\r\n") && lines.size() == 22
            && lines.last().isEmpty();
        for (int i = 0; well_formed && i < 21; ++i)
            well_formed = lines[i].size() == 74;
        if (!well_formed) {
            failure = u"the subnet list is not 21 lines of 74 characters, or the batch file is off"_s;
            return false;
        }
    }
    if (m_report_written) {
        const QString report = QString::fromUtf8(read_all(u"temp.txt"_s));
        const bool well_formed = report.startsWith(u"ipv4-toolkit 通配符掩码检测器\r\n\r\n\r\nIP 地址:"_s)
            && report.endsWith(u"\r\n \r\n"_s) && report.count(u"个 8 位组匹配\r\n"_s) == 4;
        if (!well_formed) {
            failure = u"the match report is incomplete"_s;
            return false;
        }
    }
    return true;
}

} // namespace netcalc::test
