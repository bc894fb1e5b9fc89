// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "dictionary/lookup.h"

#include <QMetaObject>

namespace accessibility {
class Announcer;
}

namespace forms {
class ListBox;
class TextBox;
} // namespace forms

namespace windows {

// The lookup's view of the dictionary window, telling screen readers what the lookup shows
// away from the keyboard focus, which stays in the search box or the term list: the term that
// a change of the search text newly highlights, and the definition the display shows (which
// begins with its term). A search that leaves the same term highlighted, or that runs because
// the window was activated, tells nothing; nor does the search inside the display, whose
// definition is what the user asked for.
class SpokenLookupControls final : public dictionary::LookupControls {
public:
    // `controls` are the window's; `searchBox` and `terms` are the controls they read and
    // write. The search box's changes are followed from here on, so this must be made before
    // the window's own handler of them is connected.
    SpokenLookupControls(dictionary::LookupControls& controls, forms::TextBox& searchBox,
                         forms::ListBox& terms, accessibility::Announcer& announcer);
    ~SpokenLookupControls() override;
    Q_DISABLE_COPY_MOVE(SpokenLookupControls)

    std::size_t searchTextLength() const override;
    std::u16string searchTextStart(std::size_t count) const override;
    void setSearchText(std::u16string_view text) override;
    void setCaret(std::size_t offset) override;
    dictionary::Index termSelection() const override;
    void setTermSelection(dictionary::Index index) override;
    void setStoreIndex(dictionary::Index index) override;
    std::u16string storeCurrentLine() const override;
    void clearDefinition() override;
    void showDefinition(std::u16string_view line) override;

private:
    dictionary::LookupControls& controls_;
    forms::ListBox& terms_;
    accessibility::Announcer& announcer_;
    QMetaObject::Connection searchTextChanges_;
    // The search text has changed and the search it runs has not begun.
    bool searchTextChanged_ = false;
    // The search running now runs for a change of the search text, and its term is told.
    bool tellingTerm_ = false;
    bool displaying_ = false;
};

} // namespace windows
