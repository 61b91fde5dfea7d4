#include "tests/support/test_locale.h"

#include <QLocale>

namespace netcalc::test {

void pin_locale() { QLocale::setDefault(QLocale::c()); }

} // namespace netcalc::test
