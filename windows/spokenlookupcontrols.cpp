// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "windows/spokenlookupcontrols.h"

#include "accessibility/announcer.h"
#include "forms/listbox.h"
#include "forms/textbox.h"

#include <QScopedValueRollback>

#include <utility>

namespace windows {

using accessibility::Announcer;

SpokenLookupControls::SpokenLookupControls(dictionary::LookupControls& controls,
                                           forms::TextBox& searchBox, forms::ListBox& terms,
                                           Announcer& announcer)
    : controls_(controls)
    , terms_(terms)
    , announcer_(announcer)
    // Heard before the window's handler runs the search for the change: that search, and
    // only that one, tells its term. Activating the window runs the search with no change.
    , searchTextChanges_(QObject::connect(&searchBox, &forms::TextBox::Change, &searchBox,
                                          [this] { searchTextChanged_ = true; }))
{
}

SpokenLookupControls::~SpokenLookupControls()
{
    QObject::disconnect(searchTextChanges_);
}

std::size_t SpokenLookupControls::searchTextLength() const
{
    return controls_.searchTextLength();
}

std::u16string SpokenLookupControls::searchTextStart(std::size_t count) const
{
    return controls_.searchTextStart(count);
}

void SpokenLookupControls::setSearchText(std::u16string_view text)
{
    const QScopedValueRollback displaying(displaying_, true);
    controls_.setSearchText(text);
}

void SpokenLookupControls::setCaret(std::size_t offset)
{
    controls_.setCaret(offset);
}

dictionary::Index SpokenLookupControls::termSelection() const
{
    return controls_.termSelection();
}

void SpokenLookupControls::setTermSelection(dictionary::Index index)
{
    const bool moves = tellingTerm_ && Announcer::listening() && index != termSelection();
    controls_.setTermSelection(index);
    if (moves)
        announcer_.announce(terms_.Text());
}

void SpokenLookupControls::setStoreIndex(dictionary::Index index)
{
    controls_.setStoreIndex(index);
}

std::u16string SpokenLookupControls::storeCurrentLine() const
{
    return controls_.storeCurrentLine();
}

void SpokenLookupControls::clearDefinition()
{
    // Every search begins here.
    tellingTerm_ = std::exchange(searchTextChanged_, false) && !displaying_;
    controls_.clearDefinition();
}

void SpokenLookupControls::showDefinition(std::u16string_view line)
{
    controls_.showDefinition(line);
    if (Announcer::listening())
        announcer_.announce(
            QStringView(line.data(), static_cast<qsizetype>(line.size())).toString());
}

} // namespace windows
