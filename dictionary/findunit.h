// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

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
// first units: where the processor can, thirty-two are compared at a time, and findUnitPlain
// is the same one at a time, for the others.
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
namespace detail {

// Two bits for each of the eight units at `at` that is `wanted`.
inline unsigned equalUnits(const char16_t* at, __m128i wanted)
{
    const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(eight, wanted)));
}

} // namespace detail

template <class Accept>
std::size_t findUnitSse2(std::span<const char16_t> units, char16_t unit, Accept accept)
{
    const __m128i wanted = _mm_set1_epi16(static_cast<short>(unit));
    const char16_t* const data = units.data();
    std::size_t block = 0;
    // Thirty-two units at a time pass over a stretch without the unit in one test; a stretch
    // with it is gone through eight at a time, every position in order.
    for (; block + 32 <= units.size(); block += 32) {
        const __m128i any = _mm_or_si128(
            _mm_or_si128(
                _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + block)),
                                wanted),
                _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + block + 8)),
                                wanted)),
            _mm_or_si128(
                _mm_cmpeq_epi16(
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + block + 16)), wanted),
                _mm_cmpeq_epi16(
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + block + 24)), wanted)));
        if (_mm_movemask_epi8(any) == 0)
            continue;
        for (std::size_t eight = block; eight < block + 32; eight += 8) {
            for (unsigned equal = detail::equalUnits(data + eight, wanted); equal != 0;
                 equal &= ~(3u << std::countr_zero(equal))) {
                const std::size_t i = eight + static_cast<std::size_t>(std::countr_zero(equal)) / 2;
                if (accept(i))
                    return i;
            }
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
