#pragma once

#include "dictionary/index.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dictionary {

// What the search needs to know of a term list, worked out once: for every text that begins
// some term, the first term in stored order that it begins. Finding a text then takes one
// step per unit of the text, however many terms there are. The index copies what it needs, so
// it does not refer to the list it was made from.
class TermIndex {
public:
    // At most 32767 terms, the most an Index counts, and fewer than 2^32 units in all; more
    // throw std::length_error.
    explicit TermIndex(std::span<const std::u16string> terms);

    // The length of the longest term, in UTF-16 units: no longer text begins any term.
    std::size_t longestTerm() const { return longestTerm_; }

    // The first term, in stored order, whose first prefix.size() units are `prefix`; noIndex
    // when none is. The empty text begins every term.
    Index firstBeginningWith(std::u16string_view prefix) const;

private:
    // A trie laid out level by level: node 0 stands for the empty text, and node n's children,
    // ordered by their unit, are the nodes childrenBegin_[n] to childrenBegin_[n + 1] - 1.
    std::vector<char16_t> unit_;               // the last unit of the text a node stands for
    std::vector<Index> firstTerm_;             // the first term that begins with that text
    std::vector<std::uint32_t> childrenBegin_; // one more than there are nodes
    std::size_t longestTerm_ = 0;
};

} // namespace dictionary
