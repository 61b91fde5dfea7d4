#pragma once

namespace netcalc {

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

} // namespace netcalc
