#pragma once

#include <bit>
#include <cstddef>
#include <span>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define DICTIONARY_FIND_UNIT_SSE2 1
#endif

namespace dictionary {

// Goes through `units` in order and, at every position i that holds `unit`, asks `accept(i)`;
// returns the first position accepted, or units.size(). The search runs it over the terms'
// first units: where the processor can, eight are compared at a time, and findUnitPlain is the
// same one at a time, for the others.
template <class Accept>
std::size_t findUnitPlain(std::span<const char16_t> units, char16_t unit, Accept accept)
{
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i] == unit && accept(i))
            return i;
    }
    return units.size();
}

#ifdef DICTIONARY_FIND_UNIT_SSE2
template <class Accept>
std::size_t findUnitSse2(std::span<const char16_t> units, char16_t unit, Accept accept)
{
    const __m128i wanted = _mm_set1_epi16(static_cast<short>(unit));
    std::size_t block = 0;
    for (; block + 8 <= units.size(); block += 8) {
        const __m128i eight =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(units.data() + block));
        // Two bits of the mask for each unit that is the one wanted.
        auto equal = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(eight, wanted)));
        while (equal != 0) {
            const int bit = std::countr_zero(equal);
            const std::size_t i = block + static_cast<std::size_t>(bit) / 2;
            if (accept(i))
                return i;
            equal &= ~(3u << bit);
        }
    }
    for (std::size_t i = block; i < units.size(); ++i) {
        if (units[i] == unit && accept(i))
            return i;
    }
    return units.size();
}
#endif

template <class Accept>
std::size_t findUnit(std::span<const char16_t> units, char16_t unit, Accept accept)
{
#ifdef DICTIONARY_FIND_UNIT_SSE2
    return findUnitSse2(units, unit, accept);
#else
    return findUnitPlain(units, unit, accept);
#endif
}

} // namespace dictionary
