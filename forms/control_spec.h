#pragma once

#include "forms/control_kind.h"

#include <QRgb>
#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>
#include <optional>
#include <span>

namespace netcalc {

struct FontSpec {
    QStringView family; // empty: the window's default font
    double points = 0;
    bool bold = false;
};

// The name of element `index` of the control array `array`: "array(index)".
QString element_name(QStringView array, int index);

// One row of a window's designed controls. Positions and sizes are in
// twips, relative to the container; a line gives its end points instead
// (left, top = x1, y1; width, height = x2, y2).
struct ControlSpec {
    QStringView name;
    int index = -1; // an element of the control array `name`; -1: a single control
    ControlKind kind;
    QStringView container = {}; // empty: the window itself
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    int tab_index = -1; // -1: not in the tab order
    QStringView text = {};
    FontSpec font = {};
    std::optional<QRgb> background = {};
    bool borderless = false;
    // What a screen reader calls the control, in the user's language; "%1"
    // stands for `ordinal`. Every input and result has one; empty leaves
    // Qt's name, the shown text of a caption or a button.
    QStringView accessible_name = {};
    int ordinal = 0; // an element's place in its row, counted from 1
    // A combo box's designed choices, in order; the first is chosen.
    std::span<const QStringView> items = {};
    // A check box or option button that starts checked.
    bool checked = false;
    // A text box that shows and copies but takes no typing.
    bool read_only = false;
    // A multi-line box whose text may run longer than the box: a vertical
    // scroll bar shows when it does (the designed boxes have none).
    bool scrolls = false;

    // The control's full name: `name`, or "name(index)" for an element.
    QString full_name() const { return index < 0 ? name.toString() : element_name(name, index); }
};

// A row of equal boxes of one control array, `pitch` twips apart from left
// to right, each like the `first` of them but for its place: the octet
// boxes and bit strings the calculators repeat.
struct BoxRow {
    ControlSpec first;
    double pitch = 0;
};

// Element `index` of a row, with its own tab index and designed text.
constexpr ControlSpec row_element(const BoxRow& row, int index, int tab_index, QStringView text = {})
{
    const int place = index - row.first.index;
    ControlSpec element = row.first;
    element.index = index;
    element.left += row.pitch * place;
    element.tab_index = tab_index;
    element.text = text;
    element.ordinal = place + 1;
    return element;
}

// One choice of a combo box or an option group, as the design table
// lists it: its caption and what it stands for. The window reads the
// value of the chosen place from the same table the items come from.
template <class Value>
struct Choice {
    QStringView caption;
    Value value;
};

// The captions of `choices` in order: a combo box's `items`.
template <class Value, std::size_t N>
constexpr std::array<QStringView, N> choice_captions(const Choice<Value> (&choices)[N])
{
    std::array<QStringView, N> captions{};
    for (std::size_t i = 0; i < N; ++i)
        captions[i] = choices[i].caption;
    return captions;
}

// The value at `index` of `choices`; the first for an index out of range
// (a combo box with nothing chosen).
template <class Value>
constexpr Value chosen_value(std::span<const Choice<Value>> choices, int index)
{
    return choices[index >= 0 && std::size_t(index) < choices.size() ? std::size_t(index) : 0].value;
}

namespace colours {
inline constexpr QRgb cyan = 0xff00ffff;
inline constexpr QRgb yellow = 0xffffff00;
inline constexpr QRgb white = 0xffffffff;
// The classic Windows active-border grey that read-out boxes are painted in.
inline constexpr QRgb active_border = 0xffd4d0c8;
} // namespace colours

} // namespace netcalc
