#pragma once

#include <QStringList>

namespace netcalc::test {

// Plays what an input method sends the widget that has the focus, step by
// step, as Qt's input context hands it over:
//  - "preedit TEXT": the composition TEXT is shown in the box (empty TEXT
//    ends it);
//  - "commit TEXT": TEXT is committed, which ends the composition;
//  - "release .": the input method kept the full-stop key's press and
//    passes its release on, with the key's native codes.
// Each step goes to whichever widget has the focus at that step.
void play_input_method(const QStringList& steps);

} // namespace netcalc::test
