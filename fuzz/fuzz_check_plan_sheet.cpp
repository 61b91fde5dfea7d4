// check_plan_sheet on any bytes, in either family: every fault names a
// line of the text; a sheet without faults gives blocks inside the pool,
// each child inside its parent, and its CSV read back gives itself, byte
// for byte on a second export.

#include "core/vlsm/tree_csv.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::fuzz;
    using namespace netcalc::vlsm;
    if (size == 0)
        return 0;
    const int width = data[0] % 2 == 0 ? 32 : 128;
    const bool align = (data[0] & 2) != 0;
    const std::string_view bytes = bytes_of(data + 1, size - 1);
    const QString text = sheet_text(QByteArray(bytes.data(), qsizetype(bytes.size())));
    const std::vector<TreeBlock> pool{width == 32 ? TreeBlock{0x0A000000u, 8}
                                                  : TreeBlock{netcalc::address::Uint128(0x20010DB8u) << 96, 32}};
    int lines = 0;
    netcalc::notation::for_each_line(text.startsWith(QChar(0xfeff)) ? QStringView(text).sliced(1) : QStringView(text),
        [&](int, QStringView) { ++lines; });
    const CheckedPlan checked = check_plan_sheet(text, width, pool, align);
    for (const netcalc::notation::LineNote& note : checked.faults)
        CHECK_WITH(note.line >= 1 && note.line <= std::max(lines, 1), describe(text));
    if (!checked.faults.empty())
        return 0;
    const TreePlan& plan = checked.plan;
    for (const TreeSubnet& subnet : plan.subnets) {
        const auto& parent = plan.requirements[subnet.requirement].parent;
        const TreeBlock outer = parent ? plan.subnets[*parent].block : pool[0];
        CHECK_WITH(outer.network <= subnet.block.network
                && last_address(subnet.block, width) <= last_address(outer, width),
            describe(text));
    }
    const QString csv = tree_plan_csv(plan);
    const CheckedPlan again = check_plan_sheet(csv, width, pool, align);
    CHECK_WITH(again.faults.empty(), describe(text));
    CHECK_WITH(tree_plan_csv(again.plan) == csv, describe(text));
    return 0;
}
