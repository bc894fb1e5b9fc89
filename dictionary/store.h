// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "dictionary/index.h"

#include <string>
#include <string_view>

namespace dictionary {

// A list of lines with a current index, as a list control holds one: the definition store and
// its second part are kept in two such lists of the dictionary window.
class LineList {
public:
    virtual ~LineList() = default;

    virtual Index count() const = 0;
    virtual std::u16string line(Index index) const = 0;
    // Adds a line at the end; the list never sorts.
    virtual void append(std::u16string_view line) = 0;

    // -1 (no line) to count() - 1.
    virtual Index currentIndex() const = 0;
    virtual void setCurrentIndex(Index index) = 0;

    // The line at the current index, or the empty text when there is none.
    std::u16string currentLine() const;

protected:
    // Copied and moved only as part of an implementation, never sliced through this interface.
    LineList() = default;
    LineList(const LineList&) = default;
    LineList(LineList&&) = default;
    LineList& operator=(const LineList&) = default;
    LineList& operator=(LineList&&) = default;
};

// Joins the store's second part onto its first: each line of `secondPart`, in order, is
// appended to `store`. The current indices are left alone.
void assembleStore(LineList& store, const LineList& secondPart);

} // namespace dictionary
