// read_pool gives aligned blocks that overlap nowhere, every note names a
// line of the text, and the blocks written back as CIDR read the same.

#include "core/vlsm/pool_reader.h"
#include "fuzz/fuzz_input.h"

#include <QStringList>

namespace {

int line_count(QStringView text)
{
    int count = 0;
    netcalc::notation::for_each_line(text, [&](int, QStringView) { ++count; });
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::fuzz;
    const QString text = text_of(bytes_of(data, size));
    const netcalc::vlsm::PoolInput pool = netcalc::vlsm::read_pool(text);
    const int lines = line_count(text);

    QStringList written;
    for (std::size_t i = 0; i < pool.blocks.size(); ++i) {
        const netcalc::address::CidrBlock block = pool.blocks[i];
        CHECK(block.prefix_length >= 0 && block.prefix_length <= 32);
        CHECK_WITH((block.network & ~netcalc::address::netmask_of(block.prefix_length)) == 0, describe(text));
        for (std::size_t j = 0; j < i; ++j) {
            const netcalc::address::CidrBlock other = pool.blocks[j];
            CHECK_WITH(block.end() <= other.network || other.end() <= block.network,
                describe(text));
        }
        written.append(netcalc::address::cidr_text(block));
    }
    for (const auto* notes : {&pool.problems, &pool.adjustments}) {
        for (const netcalc::notation::LineNote& note : *notes)
            CHECK_WITH(note.line >= 1 && note.line <= lines, describe(text));
    }

    const netcalc::vlsm::PoolInput again = netcalc::vlsm::read_pool(written.join(u'\n'));
    CHECK(again.problems.empty() && again.adjustments.empty());
    CHECK(again.blocks == pool.blocks);
    return 0;
}
