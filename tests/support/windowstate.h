// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// Everything a substitute window shows or holds that the lookup touches, to compare two windows
// that went through the same steps. The texts are views into the window, valid until its next
// step, so that a long search text is not copied to be compared.
#include "support/substitutes.h"

#include <cstring>
#include <string_view>

struct WindowState {
    std::u16string_view text;
    std::size_t caret;
    dictionary::Index selection;
    dictionary::Index storeIndex;
    std::u16string_view definition;
    int changes;

    // The texts compare as memory: quick for a long one, also where the fuzzer instruments
    // every comparison the harness makes unit by unit.
    bool operator==(const WindowState& other) const
    {
        return sameUnits(text, other.text) && caret == other.caret &&
               selection == other.selection && storeIndex == other.storeIndex &&
               sameUnits(definition, other.definition) && changes == other.changes;
    }

    static bool sameUnits(std::u16string_view a, std::u16string_view b)
    {
        return a.size() == b.size() &&
               (a.empty() || std::memcmp(a.data(), b.data(), a.size() * 2) == 0);
    }
};

inline WindowState stateOf(const SubstituteControls& window, const MemoryLines& store)
{
    return {window.text(),        window.caret(),      window.selection(),
            store.currentIndex(), window.definition(), window.changes};
}
