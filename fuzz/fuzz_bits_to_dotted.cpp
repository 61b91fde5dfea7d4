// bits_to_dotted always gives four whole numbers 0..255 joined by ".", each
// the value of its eight-character slice of the text without outer blanks.

#include "core/notation/ip_routines.h"
#include "fuzz/decimal_text_form.h"
#include "fuzz/fuzz_input.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace netcalc::fuzz;
    const QString text = text_of(bytes_of(data, size));
    const QString dotted = netcalc::notation::bits_to_dotted(text);

    const QStringList parts = dotted.split(u'.');
    CHECK_EQ(int(parts.size()), 4);

    const QString trimmed = [&] {
        qsizetype begin = 0;
        qsizetype end = text.size();
        while (begin < end && text[begin] == u' ')
            ++begin;
        while (end > begin && text[end - 1] == u' ')
            --end;
        return text.sliced(begin, end - begin);
    }();
    for (int octet = 0; octet < 4; ++octet) {
        const QString& part = parts[octet];
        CHECK(is_plain_whole_number(part));
        const int value = part.toInt();
        CHECK(value >= 0 && value <= 255);
        // Slices short of eight characters count as numbers of their own length.
        CHECK_EQ(value, int(netcalc::notation::bits_to_value(QStringView(trimmed).mid(8 * octet, 8))));
    }
    return 0;
}
