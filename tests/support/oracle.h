#pragma once

#include <QString>
#include <QStringList>

namespace netcalc::test {

// Runs an independent tool (Python's ipaddress, aggregate, netmask) on
// `input` and gives the non-empty lines of its standard output joined by
// "\n", or "failed: " and its standard error when it did not finish well
// within two minutes, so that a comparison with it fails and says why.
QString oracle_output(const QString& program, const QStringList& arguments, const QString& input);

} // namespace netcalc::test
