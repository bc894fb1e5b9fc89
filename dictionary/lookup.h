// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "dictionary/index.h"
#include "dictionary/termscan.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace dictionary {

// The five items of the dictionary window that the lookup reads and writes: the search box's
// text and caret, the term list's selection, the definition store's index and line, and the
// definition area. The window implements it over its controls; tests use plain substitutes.
class LookupControls {
public:
    virtual ~LookupControls() = default;

    // The search text, in UTF-16 units, of any length.
    virtual std::size_t searchTextLength() const = 0;
    // Its first `count` units (all of it when it is shorter).
    virtual std::u16string searchTextStart(std::size_t count) const = 0;
    // Replaces the search text. A change raises the search box's change notification, which
    // runs the search, before this returns.
    virtual void setSearchText(std::u16string_view text) = 0;
    // Leaves the insertion point at `offset` with nothing selected.
    virtual void setCaret(std::size_t offset) = 0;

    // The selected term, or -1. Selecting highlights the term and scrolls it into view.
    virtual Index termSelection() const = 0;
    virtual void setTermSelection(Index index) = 0;

    virtual void setStoreIndex(Index index) = 0;
    // The store's line at its index, or the empty text when the index is -1.
    virtual std::u16string storeCurrentLine() const = 0;

    virtual void clearDefinition() = 0;
    // Shows one line as plain text.
    virtual void showDefinition(std::u16string_view line) = 0;

protected:
    // Copied and moved only as part of an implementation, never sliced through this interface.
    LookupControls() = default;
    LookupControls(const LookupControls&) = default;
    LookupControls(LookupControls&&) = default;
    LookupControls& operator=(const LookupControls&) = default;
    LookupControls& operator=(LookupControls&&) = default;
};

// Runs on every change of the search text and on every activation of the window: empties the
// definition area and selects the first term, in stored order, that begins with the search
// text in lower case, putting the caret behind the text. With no match the selection and the
// caret stay as they are.
// The terms are laid out for the scan beforehand, once (see TermScan).
void search(LookupControls& controls, const TermScan& terms);

// Runs on Enter or a double-click: the selected term goes into the search box (which runs the
// search) and stays selected, and its definition line is shown, the caret behind the text.
void display(LookupControls& controls, std::span<const std::u16string> terms);

} // namespace dictionary
