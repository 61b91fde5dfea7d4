#pragma once

#include "core/notation/line_note.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace netcalc::vlsm {

// One network to plan: its name and the hosts it must hold.
struct Requirement {
    QString name;
    quint32 hosts = 0; // 1..max_requirement_hosts
    int line = 0;      // where it was written, 1-based
    // A size given outright: the block's prefix length, `hosts` then unused.
    std::optional<int> prefix_length;

    friend bool operator==(const Requirement&, const Requirement&) = default;
};

// The most hosts a block can hold: 0.0.0.0/0 less its network and
// broadcast addresses.
inline constexpr quint32 max_requirement_hosts = 0xFFFFFFFEu;

struct RequirementInput {
    std::vector<Requirement> requirements; // in input order, duplicates kept apart
    std::vector<notation::LineNote> problems;
};

// Reads one requirement per line: "NAME HOSTS", the two separated by
// blanks, "=", ",", ":" or "：" (the last such separator of the line counts,
// so a name may hold blanks: "二楼 会议室 12"), or by a tab, in which case
// the line is spreadsheet cells and the name is the whole first cell. A
// bare count is named "子网 1", "子网 2", … in input order. Full-width
// digits read as ASCII. Blank lines are skipped; every other line that is
// not a requirement is a problem with its 1-based line number, and the
// other lines are still read. `stop` hears how far the reading is; a
// reading it stopped gives what it read so far.
RequirementInput read_requirements(QStringView text, const work::StopToken& stop = {});

} // namespace netcalc::vlsm
