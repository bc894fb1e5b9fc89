// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "support/naivelookup.h"

namespace naive {
namespace {

// Latin A to Z and Russian А to Я become small letters, Ё becomes ё; nothing else changes.
char16_t lowerCase(char16_t c)
{
    if (u'A' <= c && c <= u'Z')
        return static_cast<char16_t>(u'a' + (c - u'A'));
    if (u'А' <= c && c <= u'Я')
        return static_cast<char16_t>(u'а' + (c - u'А'));
    if (c == u'Ё')
        return u'ё';
    return c;
}

// Whether the term's first text.size() units, or the whole term when it is shorter, are the
// text: unit by unit, with no help from the library.
bool beginsWith(const std::u16string& term, const std::u16string& text)
{
    const std::size_t compared = term.size() < text.size() ? term.size() : text.size();
    if (compared != text.size())
        return false;
    for (std::size_t k = 0; k < compared; ++k) {
        if (term[k] != text[k])
            return false;
    }
    return true;
}

} // namespace

void search(dictionary::LookupControls& controls, std::span<const std::u16string> terms)
{
    controls.clearDefinition();
    const std::size_t length = controls.searchTextLength();
    std::u16string text = controls.searchTextStart(length);
    for (char16_t& c : text)
        c = lowerCase(c);

    for (std::size_t i = 0; i < terms.size(); ++i) {
        if (beginsWith(terms[i], text)) {
            controls.setTermSelection(static_cast<dictionary::Index>(i));
            controls.setCaret(length);
            return;
        }
    }
}

void display(dictionary::LookupControls& controls, std::span<const std::u16string> terms)
{
    const dictionary::Index chosen = controls.termSelection();
    if (chosen == dictionary::noIndex)
        controls.setSearchText(std::u16string());
    else
        controls.setSearchText(terms[static_cast<std::size_t>(chosen)]);
    if (chosen != dictionary::noIndex)
        controls.setTermSelection(chosen);
    controls.setStoreIndex(controls.termSelection());
    controls.showDefinition(controls.storeCurrentLine());
    controls.setCaret(controls.searchTextLength());
}

} // namespace naive
