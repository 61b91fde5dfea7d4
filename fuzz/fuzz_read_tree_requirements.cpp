// read_tree_requirements on any text, in either family: every parent comes
// before its children, one level up, and a node's path is its parent's
// path, "/" and its name (never empty, never holding "/"); no path comes
// twice; every problem names a line of the text. Planning what it read in
// a small pool places every block inside its parent (or the pool), and
// every requirement is placed or left out, never both.

#include "core/vlsm/tree_plan.h"
#include "core/vlsm/tree_reader.h"
#include "fuzz/fuzz_input.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::fuzz;
    using namespace netcalc::vlsm;
    if (size == 0)
        return 0;
    const int width = data[0] % 2 == 0 ? 32 : 128;
    const QString text = text_of(bytes_of(data + 1, size - 1));
    const TreeInput input = read_tree_requirements(text, width);
    int lines = 0;
    netcalc::notation::for_each_line(text, [&](int, QStringView) { ++lines; });
    for (const netcalc::notation::LineNote& problem : input.problems)
        CHECK_WITH(problem.line >= 1 && problem.line <= lines, describe(text));
    QSet<QString> paths;
    for (std::size_t i = 0; i < input.requirements.size(); ++i) {
        const TreeRequirement& r = input.requirements[i];
        CHECK_WITH(!r.name.isEmpty() && !r.name.contains(u'/'), describe(text));
        CHECK_WITH(!paths.contains(r.path), describe(text));
        paths.insert(r.path);
        if (r.parent) {
            CHECK_WITH(*r.parent < i, describe(text));
            const TreeRequirement& up = input.requirements[*r.parent];
            CHECK_WITH(r.level == up.level + 1 && r.path == up.path + u'/' + r.name, describe(text));
        } else {
            CHECK_WITH(r.level == 0 && r.path == r.name, describe(text));
        }
    }

    const TreeBlock pool = width == 32 ? TreeBlock{0x0A000000u, 16}
                                       : TreeBlock{netcalc::address::Uint128(0x20010DB8u) << 96, 40};
    for (const Placement placement : {Placement::packed, Placement::sparse}) {
        const TreePlan plan = make_tree_plan(width, {pool}, input.requirements, {.align = width == 128, .placement = placement});
        const std::vector<std::optional<std::size_t>> of = subnet_of_requirement(plan);
        std::vector<int> answered(plan.requirements.size(), 0);
        for (const TreeSubnet& subnet : plan.subnets) {
            ++answered[subnet.requirement];
            const auto& parent = plan.requirements[subnet.requirement].parent;
            CHECK_WITH(!parent || of[*parent], describe(text));
            const TreeBlock outer = parent ? plan.subnets[*of[*parent]].block : pool;
            CHECK_WITH(outer.network <= subnet.block.network
                    && last_address(subnet.block, width) <= last_address(outer, width),
                describe(text));
        }
        for (const TreeUnplaced& left : plan.unplaced)
            ++answered[left.requirement];
        for (const int count : answered)
            CHECK_WITH(count == 1, describe(text));
    }
    return 0;
}
