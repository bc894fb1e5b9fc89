// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// The lookup's cases as plain data, shared by the lookup test and the check of the Windows
// build, so that both builds are held to one table.
#include "dictionary/index.h"

#include <span>
#include <string>
#include <string_view>

namespace lookupcases {

// Which terms a case searches: the built-in ones, or a list of its own in which "е" and "ё"
// both begin terms, where the built-in terms have no "ё" at all.
enum class Terms { Content, WithYo };

// The terms of that list: "еж", "ёж", "ёлка", "елка".
std::span<const std::u16string> termsWithYo();

// `typed` goes letter by letter into a fresh window after its first activation, which selects
// term 0. Then term `selection` is selected, the caret stands behind the typed text and no
// definition is shown.
struct SearchCase {
    const char* name;
    std::u16string_view typed;
    dictionary::Index selection;
    Terms terms = Terms::Content;
};

// `typed` as above, then term `chosen` is selected in the list (-1 leaves the search's
// selection), then Enter. Then the search box holds `searchText` with the caret behind it, term
// `shown` is selected, the store's index is `shown` and its line is the definition shown.
// `notifySameText` says whether the search box notifies a change when it is given the text it
// already holds.
struct DisplayCase {
    const char* name;
    std::u16string_view typed;
    dictionary::Index chosen;
    bool notifySameText;
    dictionary::Index shown;
    std::u16string_view searchText;
};

std::span<const SearchCase> searchCases();
std::span<const DisplayCase> displayCases();

} // namespace lookupcases
