// read_requirements gives each line that is not blank exactly one
// requirement or one problem, every count within 1..2^32-2 and every name
// non-empty; planning what it read in a small pool places every subnet
// inside it.

#include "core/vlsm/plan.h"
#include "core/vlsm/requirement_reader.h"
#include "core/notation/blanks.h"
#include "fuzz/fuzz_input.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::fuzz;
    const QString text = text_of(bytes_of(data, size));
    const netcalc::vlsm::RequirementInput input = netcalc::vlsm::read_requirements(text);

    std::vector<int> said; // how often each line was answered: requirement or problem
    std::vector<bool> blank;
    netcalc::notation::for_each_line(text, [&](int, QStringView line) { blank.push_back(netcalc::notation::trimmed_blanks(line).isEmpty()); });
    said.assign(blank.size() + 1, 0);
    for (const netcalc::vlsm::Requirement& requirement : input.requirements) {
        CHECK(requirement.hosts >= 1 && requirement.hosts <= netcalc::vlsm::max_requirement_hosts);
        CHECK_WITH(!requirement.name.isEmpty(), describe(text));
        CHECK(requirement.line >= 1 && std::size_t(requirement.line) <= blank.size());
        ++said[std::size_t(requirement.line)];
    }
    for (const netcalc::notation::LineNote& problem : input.problems) {
        CHECK(problem.line >= 1 && std::size_t(problem.line) <= blank.size());
        ++said[std::size_t(problem.line)];
    }
    for (std::size_t line = 1; line <= blank.size(); ++line)
        CHECK_WITH(said[line] == (blank[line - 1] ? 0 : 1), describe(text) + " line " + std::to_string(line));

    const netcalc::address::CidrBlock pool{0x0A000000u, 20};
    const netcalc::vlsm::Plan plan = netcalc::vlsm::make_plan({pool}, input.requirements, {true, 10});
    CHECK(plan.subnets.size() + plan.unplaced.size() == input.requirements.size());
    for (const netcalc::vlsm::PlannedSubnet& subnet : plan.subnets) {
        CHECK(subnet.block.network >= pool.network);
        CHECK(subnet.block.end() <= pool.end());
    }
    return 0;
}
