// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "dictionary/lookup.h"

#include <algorithm>

namespace dictionary {
namespace {

// Folds the Latin and Russian capitals and "Ё", and nothing else: "ё" stays apart from "е".
char16_t toLower(char16_t c)
{
    if ((c >= u'A' && c <= u'Z') || (c >= u'А' && c <= u'Я'))
        return static_cast<char16_t>(c + 0x20);
    if (c == u'Ё')
        return u'ё';
    return c;
}

} // namespace

void search(LookupControls& controls, const TermScan& terms)
{
    controls.clearDefinition();

    // A term matches when it begins with the whole lower-cased search text, so a text longer
    // than every term matches none: only that much of it is ever read or folded, however long
    // the pasted text is.
    const std::size_t length = controls.searchTextLength();
    if (length > terms.longestTerm())
        return;
    std::u16string key = controls.searchTextStart(length);
    std::ranges::transform(key, key.begin(), toLower);

    const Index match = terms.firstBeginningWith(key);
    if (match != noIndex) {
        controls.setTermSelection(match);
        controls.setCaret(length);
    }
}

void display(LookupControls& controls, std::span<const std::u16string> terms)
{
    const Index chosen = controls.termSelection();
    controls.setSearchText(chosen == noIndex ? std::u16string_view() : terms[chosen]);
    // The search that ran just now selects the first term beginning with the chosen one's text,
    // which is an earlier term when one begins with it ("крупозный" before "круп"). The user
    // chose this one, so it is the one selected and shown.
    if (chosen != noIndex)
        controls.setTermSelection(chosen);
    controls.setStoreIndex(controls.termSelection());
    controls.showDefinition(controls.storeCurrentLine());
    controls.setCaret(controls.searchTextLength());
}

} // namespace dictionary
