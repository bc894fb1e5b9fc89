// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// Plain stand-ins for the dictionary window's controls, so that the lookup runs without one.
#include "dictionary/lookup.h"
#include "dictionary/store.h"
#include "dictionary/termscan.h"
#include "support/naivelookup.h"

#include <string>
#include <vector>

// A list of lines kept in memory, as the hidden store lists hold them.
class MemoryLines final : public dictionary::LineList {
public:
    explicit MemoryLines(std::span<const std::u16string> lines = {})
        : lines_(lines.begin(), lines.end())
    {
    }

    dictionary::Index count() const override { return dictionary::Index(lines_.size()); }
    std::u16string line(dictionary::Index index) const override { return lines_.at(index); }
    void append(std::u16string_view line) override { lines_.emplace_back(line); }
    dictionary::Index currentIndex() const override { return current_; }
    void setCurrentIndex(dictionary::Index index) override { current_ = index; }

private:
    std::vector<std::u16string> lines_;
    dictionary::Index current_ = dictionary::noIndex;
};

// The lookup that a substitute runs: the program's, or the plain reference to hold it against.
enum class Lookup { Program, Reference };

// The window's five items. Assigning the search text raises the change notification at once,
// which runs the search, as the window's search box does. `notifySameText` says whether an
// assignment of the very text already there notifies too.
class SubstituteControls final : public dictionary::LookupControls {
public:
    SubstituteControls(std::span<const std::u16string> terms, dictionary::LineList& store,
                       bool notifySameText = false, Lookup lookup = Lookup::Program)
        : terms_(terms)
        , scan_(terms)
        , store_(store)
        , notifySameText_(notifySameText)
        , lookup_(lookup)
    {
    }

    // What the user does: each character typed changes the text once, the caret behind it.
    void type(std::u16string_view typed)
    {
        for (const char16_t c : typed) {
            text_ += c;
            caret_ = text_.size();
            changed();
        }
    }

    // A paste replaces the text in one change.
    void paste(std::u16string text)
    {
        text_ = std::move(text);
        caret_ = text_.size();
        changed();
    }

    void activate() { search(); }
    void enter()
    {
        if (lookup_ == Lookup::Program)
            dictionary::display(*this, terms_);
        else
            naive::display(*this, terms_);
    }

    std::size_t searchTextLength() const override
    {
        ++lengthReads;
        return text_.size();
    }
    std::u16string searchTextStart(std::size_t count) const override
    {
        readUnits += std::min(count, text_.size());
        return text_.substr(0, count);
    }
    void setSearchText(std::u16string_view text) override
    {
        const bool same = text == text_;
        text_ = text;
        if (!same || notifySameText_)
            changed();
    }
    void setCaret(std::size_t offset) override { caret_ = offset; }
    dictionary::Index termSelection() const override { return selection_; }
    void setTermSelection(dictionary::Index index) override { selection_ = index; }
    void setStoreIndex(dictionary::Index index) override { store_.setCurrentIndex(index); }
    std::u16string storeCurrentLine() const override { return store_.currentLine(); }
    void clearDefinition() override { definition_.clear(); }
    void showDefinition(std::u16string_view line) override { definition_ = line; }

    const std::u16string& text() const { return text_; }
    std::size_t caret() const { return caret_; }
    dictionary::Index selection() const { return selection_; }
    const std::u16string& definition() const { return definition_; }
    void select(dictionary::Index index) { selection_ = index; }

    int changes = 0;
    mutable int lengthReads = 0;
    mutable std::size_t readUnits = 0;

private:
    void changed()
    {
        ++changes;
        search();
    }

    void search()
    {
        if (lookup_ == Lookup::Program)
            dictionary::search(*this, scan_);
        else
            naive::search(*this, terms_);
    }

    std::span<const std::u16string> terms_;
    dictionary::TermScan scan_; // the terms laid out once, as the window does
    dictionary::LineList& store_;
    bool notifySameText_;
    Lookup lookup_;
    std::u16string text_;
    std::size_t caret_ = 0;
    dictionary::Index selection_ = dictionary::noIndex;
    std::u16string definition_ = u"(stale)";
};
