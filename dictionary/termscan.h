// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "dictionary/index.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dictionary {

// A term list laid out for the search, once: the terms' units one after another in one
// buffer, each term's first unit beside the others, its second in a row of their own, and
// the longest term's length. The search still goes through the terms one by one in stored
// order; the row of first units lets it pass over a term that cannot begin with the text in
// one comparison, without reaching into the term. The scan copies what it needs, so it does
// not refer to the list it was made from.
class TermScan {
public:
    // At most 32767 terms, the most an Index counts, and fewer than 2^32 units in all; more
    // throw std::length_error.
    explicit TermScan(std::span<const std::u16string> terms);

    // The length of the longest term, in UTF-16 units: no longer text begins any term.
    std::size_t longestTerm() const { return longestTerm_; }

    // The first term, in stored order, whose first prefix.size() units are `prefix`; noIndex
    // when none is. The empty text begins every term.
    Index firstBeginningWith(std::u16string_view prefix) const;

private:
    std::vector<char16_t> units_;      // every term's units, in stored order
    std::vector<std::uint32_t> begin_; // where term i begins in units_; one more than terms
    std::vector<char16_t> firstUnit_;  // term i's first unit (0 for an empty term)
    std::vector<char16_t> secondUnit_; // its second (0 for a term shorter than two)
    std::size_t longestTerm_ = 0;
};

} // namespace dictionary
