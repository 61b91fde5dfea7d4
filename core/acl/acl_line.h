#pragma once

#include "core/acl/address_cube.h"

#include <vector>

namespace netcalc::acl {

enum class Action { permit, deny };

// One line of an access list: what it does to the addresses its pair matches.
struct AclLine {
    Action action = Action::permit;
    Cube cube;
    friend bool operator==(const AclLine&, const AclLine&) = default;
};

using AclLines = std::vector<AclLine>;

} // namespace netcalc::acl
