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
    CheckBox,
    OptionButton, // option buttons with one container form one group
    ComboBox,
    ProgressBar,
    Table,
};

} // namespace ipv4
