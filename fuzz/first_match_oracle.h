#pragma once

// What an access list does to one address, worked out here the plain way
// (the first line that matches decides, deny when none does), so the fuzz
// targets check the core's own expansion against something it did not
// compute.

#include "core/acl/acl_line.h"

#include <cstdint>

namespace netcalc::fuzz {

inline bool first_match_permits(const netcalc::acl::AclLines& lines, std::uint32_t address)
{
    for (const auto& line : lines)
        if (((address ^ line.cube.address) & ~line.cube.wildcard) == 0)
            return line.action == netcalc::acl::Action::permit;
    return false;
}

} // namespace netcalc::fuzz
