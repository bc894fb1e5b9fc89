#include "dictionary/termindex.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace dictionary {

TermIndex::TermIndex(std::span<const std::u16string> terms)
{
    if (terms.size() > std::size_t(std::numeric_limits<Index>::max()))
        throw std::length_error("more terms than an Index counts");

    // The nodes are made level by level, each level in the sorted order of the terms. There the
    // terms through one node are neighbours, and a level's nodes come out grouped by their
    // parent in the parent's order and, under one parent, ordered by unit: the layout.
    std::vector<Index> sorted(terms.size());
    std::iota(sorted.begin(), sorted.end(), Index(0));
    std::ranges::sort(
        sorted, {}, [&](Index term) -> const std::u16string& { return terms[std::size_t(term)]; });

    std::size_t units = 0;
    for (const auto& term : terms)
        units += term.size();
    if (units >= std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("more units in the terms than a node number counts");
    unit_.reserve(units + 1);
    firstTerm_.reserve(units + 1);
    std::vector<std::uint32_t> childCount;
    childCount.reserve(units + 1);

    unit_.push_back(u'\0');
    firstTerm_.push_back(terms.empty() ? noIndex : 0);
    childCount.push_back(0);

    // Each term walks down one level per pass, in sorted order, for as long as it lasts.
    struct Walk {
        std::u16string_view text;
        Index term;
        std::uint32_t node;
    };
    std::vector<Walk> walks;
    for (const Index term : sorted) {
        if (!terms[std::size_t(term)].empty())
            walks.push_back({terms[std::size_t(term)], term, 0});
    }
    for (std::size_t length = 1; !walks.empty(); ++length) {
        const std::size_t levelBegin = unit_.size();
        std::uint32_t parent = 0; // of the node made last on this level
        std::size_t lasting = 0;
        for (std::size_t k = 0; k < walks.size(); ++k) {
            Walk walk = walks[k];
            const char16_t unit = walk.text[length - 1];
            if (unit_.size() > levelBegin && walk.node == parent && unit_.back() == unit) {
                firstTerm_.back() = std::min(firstTerm_.back(), walk.term);
            } else {
                parent = walk.node;
                ++childCount[parent];
                unit_.push_back(unit);
                firstTerm_.push_back(walk.term);
                childCount.push_back(0);
            }
            walk.node = std::uint32_t(unit_.size() - 1);
            if (walk.text.size() > length)
                walks[lasting++] = walk;
        }
        walks.resize(lasting);
        longestTerm_ = length;
    }

    // The children of the nodes follow one another in node order, starting behind the root.
    childrenBegin_.reserve(unit_.size() + 1);
    std::uint32_t next = 1;
    for (const std::uint32_t count : childCount) {
        childrenBegin_.push_back(next);
        next += count;
    }
    childrenBegin_.push_back(next);
}

Index TermIndex::firstBeginningWith(std::u16string_view prefix) const
{
    std::uint32_t node = 0;
    for (const char16_t unit : prefix) {
        const auto begin = unit_.begin() + childrenBegin_[node];
        const auto end = unit_.begin() + childrenBegin_[node + 1];
        const auto child = std::lower_bound(begin, end, unit);
        if (child == end || *child != unit)
            return noIndex;
        node = std::uint32_t(child - unit_.begin());
    }
    return firstTerm_[node];
}

} // namespace dictionary
