#pragma once

namespace netcalc {

// Loads Qt's own Simplified Chinese texts, so what Qt draws (the message
// boxes' buttons, the text boxes' context menu) speaks the interface's
// language whatever the system's locale. Needs a running application; false
// when the translation is not installed (Debian: qt6-translations-l10n),
// and Qt's texts then stay English. Safe to call more than once.
bool install_qt_translation();

} // namespace netcalc
