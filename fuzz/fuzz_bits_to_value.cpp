// bits_to_value reads the first eight characters at most of the text without
// its outer blanks as a base-2 number of their own length; only "1" is a one.

#include "core/notation/ip_routines.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::fuzz;
    const QString text = text_of(bytes_of(data, size));
    const int actual = netcalc::notation::bits_to_value(text);

    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    int expected = 0;
    for (qsizetype at = begin; at < end && at < begin + 8; ++at)
        expected = 2 * expected + (text[at] == u'1' ? 1 : 0);

    CHECK(actual >= 0 && actual <= 255);
    CHECK_EQ(actual, expected);
    return 0;
}
