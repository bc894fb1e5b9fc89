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

} // namespace

void search(dictionary::LookupControls& controls, std::span<const std::u16string> terms)
{
    controls.clearDefinition();
    const std::size_t length = controls.searchTextLength();
    std::u16string text = controls.searchTextStart(length);
    for (char16_t& c : text)
        c = lowerCase(c);

    for (std::size_t i = 0; i < terms.size(); ++i) {
        // The first `length` units of the term, or the whole term when it is shorter.
        const std::u16string_view start = std::u16string_view(terms[i]).substr(0, length);
        if (start == text) {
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
