// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "windows/diction.h"

#include "dictionary/content.h"
#include "forms/keys.h"
#include "look/fonts.h"
#include "windows/icon.h"
#include "windows/publisher.h"
#include "windows/title.h"

#include <utility>

namespace {

void fill(forms::ListBox& list, std::span<const std::u16string> lines)
{
    for (const auto& line : lines)
        list.AddItem(QString::fromStdU16String(line));
}

} // namespace

Diction::Diction(std::function<forms::Form&()> closingWindow,
                 std::function<forms::Form&()> aboutDialog, windows::SiteLink site)
    : closingWindow_(std::move(closingWindow))
    , aboutDialog_(std::move(aboutDialog))
    , site_(std::move(site))
{
    setCaption(windows::programTitle);
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setMaxButton(false);
    setMinButton(false);
    setClientSize(6345, 6255);
    setStartUpPosition(forms::StartUpPosition::CenterOwner);
    setBackColor(look::colors::white);
    setIcon(windows::programIcon());

    List3.setPlace({4320, 2040, 1935, 840});
    List3.setVisible(false);
    List3.setAccessibleName(QStringLiteral("Определения, вторая часть"));
    fill(List3, dictionary::storeSecondPart());

    edit2.setPlace({120, 4200, 6135, 1455});
    edit2.setBackColor(look::colors::highlightText);
    edit2.setAccessibleName(QStringLiteral("Определение"));
    edit2.setAccessibleDescription(QStringLiteral("Определение выбранного термина"));

    List2.setPlace({4320, 1440, 1935, 3180});
    List2.setVisible(false);
    List2.setAccessibleName(QStringLiteral("Определения"));
    fill(List2, dictionary::storeFirstPart());

    List1.setPlace({120, 480, 6135, 3570});
    List1.setBackColor(look::colors::highlightText);
    List1.setAccessibleName(QStringLiteral("Термины"));
    // "щелчек" is how the window has always spelt it. Screen readers, which speak the
    // description each time the list gets the focus, get one spelt right that names the keys.
    List1.setToolTipText(QStringLiteral("Двойной щелчек для выбора"));
    List1.setAccessibleDescription(
        QStringLiteral("Enter или двойной щелчок показывает определение выбранного термина, "
                       "стрелка влево или вправо возвращает в поле поиска"));
    fill(List1, dictionary::terms());

    Edit1.setPlace({120, 120, 6135, 285});
    Edit1.setBackColor(look::colors::highlightText);
    Edit1.setToolTipText(QStringLiteral("Введите термин"));
    Edit1.setAccessibleName(QStringLiteral("Поиск термина"));

    windows::makeSiteLink(Label4, {5160, 6000, 1095, 255});

    Label6.setPlace({3480, 5760, 2775, 255});
    Label6.setCaption(windows::copyrightLine);
    Label6.setCaptionFont(QStringLiteral("Arial"), 6.75);

    // A screen reader reads the caption's Latin M as an English letter; it hears the word.
    menu.setAccessibleName(QStringLiteral("Меню"));

    setTabOrder({&Edit1, &List1, &List2, &edit2, &List3});

    handle(&Edit1, &forms::TextBox::Change, &Diction::Edit1_Change);
    handle(&Edit1, &forms::TextBox::KeyDown, &Diction::Edit1_KeyDown);
    handle(&Edit1, &forms::TextBox::KeyUp, &Diction::Edit1_KeyUp);
    handle(&List1, &forms::ListBox::DblClick, &Diction::List1_DblClick);
    handle(&List1, &forms::ListBox::KeyUp, &Diction::List1_KeyUp);
    handle(&Label4, &forms::LinkLabel::Click, &Diction::Label4_Click);
    handle(&Oprogramme, &forms::MenuItem::Click, &Diction::Oprogramme_Click);
}

void Diction::Load()
{
    windows::ListBoxLines store(List2);
    const windows::ListBoxLines secondPart(List3);
    dictionary::assembleStore(store, secondPart);
}

void Diction::Activate()
{
    Edit1_Change();
}

void Diction::QueryUnload(bool&, forms::UnloadMode)
{
    // Every way of closing brings up the closing window, and none is refused.
    closingWindow_().Show();
}

void Diction::Edit1_Change()
{
    dictionary::search(lookup_, termScan_);
}

void Diction::Edit1_KeyDown(int keyCode)
{
    if (keyCode == forms::keys::down || keyCode == forms::keys::up)
        List1.SetFocus();
}

void Diction::Edit1_KeyUp(int keyCode)
{
    if (keyCode == forms::keys::enter)
        List1_DblClick();
}

void Diction::List1_DblClick()
{
    dictionary::display(lookup_, dictionary::terms());
}

void Diction::List1_KeyUp(int keyCode)
{
    if (keyCode == forms::keys::enter)
        List1_DblClick();
    if (keyCode == forms::keys::right || keyCode == forms::keys::left) {
        Edit1.SetFocus();
        Edit1.setSelStart(static_cast<int>(Edit1.Text().size()));
    }
}

void Diction::Label4_Click()
{
    site_.open();
}

void Diction::Oprogramme_Click()
{
    aboutDialog_().Show(forms::ShowMode::Modal);
}
