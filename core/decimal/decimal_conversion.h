#pragma once

#include <QString>
#include <QStringView>

namespace netcalc::decimal {

// The decimal number of the 32 bits of a dotted quad, given its four octet
// texts (first octet first). Nothing is checked or rounded: octets above
// 255, negative ones and fractions go into the sum as they read, and a sum
// beyond a double's range shows as overflow.
QString dotted_to_decimal(QStringView first, QStringView second, QStringView third, QStringView fourth);

// The dotted quad of a decimal number. The last three parts are the
// remainders by 256 (the last one rounded half to even, so it can reach
// 256); the first part takes whatever is left, beyond 255 or below 0 alike.
// A number beyond a double's range shows as overflow.
QString decimal_to_dotted(QStringView number);

} // namespace netcalc::decimal
