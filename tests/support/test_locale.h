#pragma once

namespace netcalc::test {

// Pins the C locale for Qt's default locale, so number formatting and
// parsing in a test never depend on the machine it runs on. Every test's
// initTestCase() calls it.
void pin_locale();

} // namespace netcalc::test
