#include "windows/lookupcontrols.h"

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

LookupControls::LookupControls(forms::TextBox& searchBox, forms::ListBox& terms,
                               forms::ListBox& store, forms::RichTextBox& definition)
    : searchBox_(searchBox)
    , terms_(terms)
    , store_(store)
    , definition_(definition)
{
}

std::size_t LookupControls::searchTextLength() const
{
    return static_cast<std::size_t>(searchBox_.Text().size());
}

std::u16string LookupControls::searchTextStart(std::size_t count) const
{
    // left() copies just the units asked for; Text() itself shares the box's string.
    return searchBox_.Text().left(static_cast<qsizetype>(count)).toStdU16String();
}

void LookupControls::setSearchText(std::u16string_view text)
{
    searchBox_.setText(toQString(text));
}

void LookupControls::setCaret(std::size_t offset)
{
    searchBox_.setSelStart(static_cast<int>(offset));
}

dictionary::Index LookupControls::termSelection() const
{
    return terms_.ListIndex();
}

void LookupControls::setTermSelection(dictionary::Index index)
{
    terms_.setListIndex(index);
}

void LookupControls::setStoreIndex(dictionary::Index index)
{
    store_.setListIndex(index);
}

std::u16string LookupControls::storeCurrentLine() const
{
    return store_.Text().toStdU16String();
}

void LookupControls::clearDefinition()
{
    definition_.setText(QString());
}

void LookupControls::showDefinition(std::u16string_view line)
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
