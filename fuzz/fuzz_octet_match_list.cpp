// octet_match_list gives ascending, separate runs of values 0..255, one line
// each ended by CR LF; the values are exactly those that agree with the
// rounded address wherever the rounded care value 255 - mask has a one bit,
// 2^(zero bits of the care value) of them for whole octets.

#include "core/mask_checker/octet_match_list.h"
#include "fuzz/decimal_text_form.h"
#include "fuzz/fuzz_input.h"

#include <QStringList>
#include <bitset>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// " 12" as 12; -1 for anything else.
int number_after_blank(QStringView text)
{
    if (text.size() < 2 || text[0] != u' ' || !netcalc::fuzz::is_plain_whole_number(text.sliced(1))
        || text.size() > 4)
        return -1;
    return text.sliced(1).toInt();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::fuzz;
    const auto lines = lines_of(bytes_of(data, size), 2);
    const double address = double_of(lines[0]);
    const double mask = double_of(lines[1]);
    const QString list = netcalc::mask_checker::octet_match_list(address, mask);

    CHECK(list.isEmpty() || list.endsWith(u"\r\n"_s));
    QStringList rows = list.split(u"\r\n"_s);
    rows.removeLast(); // what follows the last line end
    std::bitset<256> listed;
    int previous_last = -2;
    for (const QString& row : std::as_const(rows)) {
        CHECK(!row.contains(u'\r') && !row.contains(u'\n'));
        const qsizetype hyphen = row.indexOf(u'-');
        const int first = number_after_blank(hyphen < 0 ? QStringView(row) : QStringView(row).first(hyphen));
        const int last = hyphen < 0 ? first : number_after_blank(QStringView(row).sliced(hyphen + 1));
        CHECK(first >= 0 && first <= 255 && last >= 0 && last <= 255);
        CHECK(hyphen < 0 || first < last);
        // Ascending, and a run never touches the one before it.
        CHECK(first > previous_last + 1);
        previous_last = last;
        for (int value = first; value <= last; ++value)
            listed.set(std::size_t(value));
    }

    // Within this range the rounded numbers are plain integers.
    if (std::abs(address) <= 1e15 && std::abs(mask) <= 1e15) {
        const auto care = static_cast<long long>(std::nearbyint(255.0 - mask));
        const auto target = care & static_cast<long long>(std::nearbyint(address));
        std::bitset<256> expected;
        for (int value = 0; value <= 255; ++value)
            expected.set(std::size_t(value), (care & value) == target);
        CHECK(listed == expected);
    }
    const bool whole_octets = address >= 0 && address <= 255 && address == std::trunc(address) && mask >= 0
        && mask <= 255 && mask == std::trunc(mask);
    if (whole_octets) {
        const auto care = std::bitset<8>(std::size_t(255 - int(mask)));
        CHECK_EQ(int(listed.count()), 1 << (8 - int(care.count())));
    }
    return 0;
}
