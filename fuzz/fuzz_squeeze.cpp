// squeeze drops every U+0020 blank and keeps every other character, in order.

#include "core/subnet/subnet_list.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::fuzz;
    const QString text = text_of(bytes_of(data, size));
    const QString squeezed = netcalc::subnet::squeeze(text);

    QString expected;
    for (const QChar c : text) {
        if (c != u' ')
            expected.append(c);
    }
    CHECK_EQ(squeezed, expected);
    CHECK_EQ(int(squeezed.size()), int(text.size() - text.count(u' ')));
    return 0;
}
