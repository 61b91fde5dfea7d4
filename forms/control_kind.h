#pragma once

namespace ipv4 {

enum class ControlKind {
    CommandButton,
    Label,
    TextBox,
    MultiLineTextBox,
    Frame,
    HorizontalScrollBar,
    Line,
    Picture,
};

} // namespace ipv4
