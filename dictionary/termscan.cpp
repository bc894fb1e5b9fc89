// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "dictionary/termscan.h"

#include "dictionary/findunit.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace dictionary {

TermScan::TermScan(std::span<const std::u16string> terms)
{
    if (terms.size() > std::size_t(std::numeric_limits<Index>::max()))
        throw std::length_error("more terms than an Index counts");
    std::size_t units = 0;
    for (const auto& term : terms)
        units += term.size();
    if (units >= std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("more units in the terms than a position counts");

    units_.reserve(units);
    begin_.reserve(terms.size() + 1);
    firstUnit_.reserve(terms.size());
    secondUnit_.reserve(terms.size());
    for (const auto& term : terms) {
        begin_.push_back(std::uint32_t(units_.size()));
        units_.insert(units_.end(), term.begin(), term.end());
        firstUnit_.push_back(term.empty() ? u'\0' : term[0]);
        secondUnit_.push_back(term.size() < 2 ? u'\0' : term[1]);
        longestTerm_ = std::max(longestTerm_, term.size());
    }
    begin_.push_back(std::uint32_t(units_.size()));
}

Index TermScan::firstBeginningWith(std::u16string_view prefix) const
{
    const std::size_t count = firstUnit_.size();
    if (prefix.empty())
        return count == 0 ? noIndex : Index(0);
    // Term by term in stored order, passing over at once those that begin with another unit,
    // and over most of the rest by their second unit, before reaching into the term.
    const std::size_t found = findUnit(firstUnit_, prefix[0], [&](std::size_t i) {
        if (prefix.size() >= 2 && secondUnit_[i] != prefix[1])
            return false;
        const std::uint32_t begin = begin_[i];
        return begin_[i + 1] - begin >= prefix.size() &&
               std::u16string_view(units_.data() + begin, prefix.size()) == prefix;
    });
    return found == count ? noIndex : Index(found);
}

} // namespace dictionary
