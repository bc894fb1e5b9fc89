// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "windows/dictionlookupcontrols.h"

#include "forms/listbox.h"
#include "forms/richtextbox.h"
#include "forms/textbox.h"

namespace windows {
namespace {

QString toQString(std::u16string_view text)
{
    return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString();
}

} // namespace

DictionLookupControls::DictionLookupControls(forms::TextBox& searchBox, forms::ListBox& terms,
                                             forms::ListBox& store, forms::RichTextBox& definition)
    : searchBox_(searchBox)
    , terms_(terms)
    , store_(store)
    , definition_(definition)
{
}

std::size_t DictionLookupControls::searchTextLength() const
{
    return static_cast<std::size_t>(searchBox_.Text().size());
}

std::u16string DictionLookupControls::searchTextStart(std::size_t count) const
{
    // left() copies just the units asked for; Text() itself shares the box's string.
    return searchBox_.Text().left(static_cast<qsizetype>(count)).toStdU16String();
}

void DictionLookupControls::setSearchText(std::u16string_view text)
{
    searchBox_.setText(toQString(text));
}

void DictionLookupControls::setCaret(std::size_t offset)
{
    searchBox_.setSelStart(static_cast<int>(offset));
}

dictionary::Index DictionLookupControls::termSelection() const
{
    return terms_.ListIndex();
}

void DictionLookupControls::setTermSelection(dictionary::Index index)
{
    terms_.setListIndex(index);
}

void DictionLookupControls::setStoreIndex(dictionary::Index index)
{
    store_.setListIndex(index);
}

std::u16string DictionLookupControls::storeCurrentLine() const
{
    return store_.Text().toStdU16String();
}

void DictionLookupControls::clearDefinition()
{
    definition_.setText(QString());
}

void DictionLookupControls::showDefinition(std::u16string_view line)
{
    definition_.setText(toQString(line));
}

ListBoxLines::ListBoxLines(forms::ListBox& list)
    : list_(list)
{
}

dictionary::Index ListBoxLines::count() const
{
    return list_.ListCount();
}

std::u16string ListBoxLines::line(dictionary::Index index) const
{
    return list_.List(index).toStdU16String();
}

void ListBoxLines::append(std::u16string_view line)
{
    list_.AddItem(toQString(line));
}

dictionary::Index ListBoxLines::currentIndex() const
{
    return list_.ListIndex();
}

void ListBoxLines::setCurrentIndex(dictionary::Index index)
{
    list_.setListIndex(index);
}

} // namespace windows
