#include "core/acl/window_primes.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace netcalc::acl {

namespace {

using Word = std::uint64_t;

// A bitmap over the offsets 0 .. 2^bits − 1 of a window.
class Bitmap {
public:
    explicit Bitmap(int bits) : words_(std::max<std::size_t>(1, (std::size_t(1) << bits) / 64), 0) {}

    void set(std::uint32_t offset) { words_[offset / 64] |= Word(1) << (offset % 64); }
    bool any() const
    {
        return std::any_of(words_.begin(), words_.end(), [](Word w) { return w != 0; });
    }

    // Offset a is set when a and a + 2^bit both were (as far as the top allows).
    Bitmap and_shifted_down(int bit) const
    {
        Bitmap result = *this;
        const std::size_t count = words_.size();
        if (bit >= 6) {
            const std::size_t by = std::size_t(1) << (bit - 6);
            for (std::size_t w = 0; w < count; ++w)
                result.words_[w] &= w + by < count ? words_[w + by] : 0;
        } else {
            for (std::size_t w = 0; w < count; ++w) {
                const int shift = 1 << bit;
                const Word above = w + 1 < count ? words_[w + 1] << (64 - shift) : 0;
                result.words_[w] &= (words_[w] >> shift) | above;
            }
        }
        return result;
    }

    // Offset a is set when a or a − 2^bit was.
    Bitmap or_shifted_up(int bit) const
    {
        Bitmap result = *this;
        const std::size_t count = words_.size();
        if (bit >= 6) {
            const std::size_t by = std::size_t(1) << (bit - 6);
            for (std::size_t w = by; w < count; ++w)
                result.words_[w] |= words_[w - by];
        } else {
            for (std::size_t w = 0; w < count; ++w) {
                const int shift = 1 << bit;
                const Word below = w > 0 ? words_[w - 1] >> (64 - shift) : 0;
                result.words_[w] |= (words_[w] << shift) | below;
            }
        }
        return result;
    }

    Bitmap& operator&=(const Bitmap& other)
    {
        for (std::size_t w = 0; w < words_.size(); ++w)
            words_[w] &= other.words_[w];
        return *this;
    }

    void remove(const Bitmap& other)
    {
        for (std::size_t w = 0; w < words_.size(); ++w)
            words_[w] &= ~other.words_[w];
    }

    template <typename Visit> void for_each(Visit visit) const
    {
        for (std::size_t w = 0; w < words_.size(); ++w)
            for (Word bits = words_[w]; bits != 0; bits &= bits - 1)
                visit(std::uint32_t(w * 64 + std::size_t(std::countr_zero(bits))));
    }

private:
    std::vector<Word> words_;
};

// The offsets a with a & wildcard == 0: where a cube of that wildcard starts.
Bitmap starts(int bits, std::uint32_t wildcard)
{
    Bitmap result(bits);
    for (std::uint32_t a = 0; a < (std::uint32_t(1) << bits); a = ((a | wildcard) + 1) & ~wildcard) {
        result.set(a);
        if (((a | wildcard) + 1) >> bits)
            break;
    }
    return result;
}

} // namespace

std::optional<std::vector<Cube>> window_primes(const RangeList& set, std::size_t limit)
{
    if (set.empty())
        return std::vector<Cube>{};
    const std::uint64_t span = std::uint64_t(set.back().last) - set.front().first + 1;
    // A free bit b pairs addresses 2^b apart, so no cube inside the set frees a bit at or above this.
    const int bits = std::max(1, int(std::bit_width(span - 1)));
    if (bits > most_window_bits)
        return std::nullopt;
    const std::uint32_t size = std::uint32_t(1) << bits;
    // The set meets at most two windows of that size; no cube joins them.
    std::vector<Cube> primes;
    for (std::uint64_t window = set.front().first >> bits; window <= (set.back().last >> bits); ++window) {
        const auto base = std::uint32_t(window << bits);
        Bitmap members(bits);
        for (const address::AddressRange& range : set)
            for (std::uint64_t a = std::max<std::uint64_t>(range.first, base);
                 a <= std::min<std::uint64_t>(range.last, std::uint64_t(base) + size - 1); ++a)
                members.set(std::uint32_t(a - base));
        // inside[w]: the offsets where a cube of wildcard w starts and lies inside the set.
        std::vector<Bitmap> inside;
        inside.reserve(size);
        inside.push_back(members);
        for (std::uint32_t w = 1; w < size; ++w) {
            // Only the starts are kept: the next wildcard's starts read no other offset.
            Bitmap cubes = inside[w & (w - 1)].and_shifted_down(std::countr_zero(w));
            cubes &= starts(bits, w);
            inside.push_back(std::move(cubes));
        }
        for (std::uint32_t w = 0; w < size; ++w) {
            Bitmap maximal = inside[w];
            if (!maximal.any())
                continue;
            // A cube inside one of a wildcard with one more free bit is not maximal.
            for (int bit = 0; bit < bits; ++bit)
                if ((w >> bit & 1) == 0)
                    maximal.remove(inside[w | (std::uint32_t(1) << bit)].or_shifted_up(bit));
            bool too_many = false;
            maximal.for_each([&](std::uint32_t offset) {
                primes.push_back(Cube{base + offset, w});
                too_many = too_many || primes.size() > limit;
            });
            if (too_many)
                return std::nullopt;
        }
    }
    return primes;
}

} // namespace netcalc::acl
