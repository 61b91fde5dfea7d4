#pragma once

#include "core/notation/parsed.h"
#include "core/sets/set_text.h"

#include <QString>
#include <QStringView>

namespace netcalc::sets {

// Whether `format` writes a named object group (Cisco IOS and ASA, Huawei, H3C).
bool names_a_group(Format format);

// The object group's name as typed (full-width forms folded, the blanks
// around it dropped), checked as the vendor's reference takes it: one word
// of printable ASCII without quotes or "?" (Cisco IOS, that alone); Cisco
// ASA at most 64 characters of letters, digits and .!@#$%^&()-_{}, H3C at
// most 31. Refused with the Chinese reason; a format without a group takes
// any name.
notation::Parsed<QString> checked_group_name(Format format, QStringView typed);

} // namespace netcalc::sets
