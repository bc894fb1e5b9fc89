// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "dictionary/lookup.h"
#include "dictionary/store.h"

namespace forms {
class ListBox;
class RichTextBox;
class TextBox;
} // namespace forms

namespace windows {

// The lookup's view of the dictionary window: the search box, the term list, the definition
// store and the definition area.
class DictionLookupControls final : public dictionary::LookupControls {
public:
    DictionLookupControls(forms::TextBox& searchBox, forms::ListBox& terms, forms::ListBox& store,
                          forms::RichTextBox& definition);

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
    forms::TextBox& searchBox_;
    forms::ListBox& terms_;
    forms::ListBox& store_;
    forms::RichTextBox& definition_;
};

// A list box as a list of lines, for joining the definition store's two parts.
class ListBoxLines final : public dictionary::LineList {
public:
    explicit ListBoxLines(forms::ListBox& list);

    dictionary::Index count() const override;
    std::u16string line(dictionary::Index index) const override;
    void append(std::u16string_view line) override;
    dictionary::Index currentIndex() const override;
    void setCurrentIndex(dictionary::Index index) override;

private:
    forms::ListBox& list_;
};

} // namespace windows
