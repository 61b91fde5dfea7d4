#include "tests/support/test_locale.h"

#include <QLocale>

namespace ipv4::test {

void pin_locale() { QLocale::setDefault(QLocale::c()); }

} // namespace ipv4::test
