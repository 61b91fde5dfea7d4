#pragma once

#include "forms/window.h"

namespace netcalc {

// The launcher: one button for each calculator between two animated
// pictures.
class MenuWindow : public Window
{
    Q_OBJECT

public:
    explicit MenuWindow(WindowManager& manager);
};

} // namespace netcalc
