// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "accessibility/announcer.h"
#include "dictionary/content.h"
#include "dictionary/termscan.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/linklabel.h"
#include "forms/listbox.h"
#include "forms/menu.h"
#include "forms/richtextbox.h"
#include "forms/textbox.h"
#include "windows/dictionlookupcontrols.h"
#include "windows/sitelink.h"
#include "windows/spokenlookupcontrols.h"

#include <functional>

// The dictionary window: the search box, the term list, the definition area, and the two
// hidden lists that hold the definition store.
class Diction : public forms::Form {
    Q_OBJECT

public:
    // `closingWindow` and `aboutDialog` give the windows that its closing and its menu show.
    Diction(std::function<forms::Form&()> closingWindow, std::function<forms::Form&()> aboutDialog,
            windows::SiteLink site);

    // The controls, in the order the window is laid out in.
    forms::ListBox List3{*this, "List3"};
    forms::RichTextBox edit2{*this, "edit2"};
    forms::ListBox List2{*this, "List2"};
    forms::ListBox List1{*this, "List1"};
    forms::TextBox Edit1{*this, "Edit1"};
    forms::LinkLabel Label4{*this, "Label4"};
    forms::Label Label6{*this, "Label6"};
    // "Mеню" begins with a Latin capital M, as the window has always had it; the other three
    // letters are Cyrillic. Keep it so.
    forms::Menu menu{*this, "menu", QStringLiteral("Mеню")};
    forms::MenuItem Oprogramme{menu, "Oprogramme", QStringLiteral("О программе...")};

protected:
    void Load() override;
    void Activate() override;
    void QueryUnload(bool& cancel, forms::UnloadMode mode) override;

private:
    void Edit1_Change();
    void Edit1_KeyDown(int keyCode);
    void Edit1_KeyUp(int keyCode);
    void List1_DblClick();
    void List1_KeyUp(int keyCode);
    void Label4_Click();
    void Oprogramme_Click();

    std::function<forms::Form&()> closingWindow_;
    std::function<forms::Form&()> aboutDialog_;
    windows::SiteLink site_;
    windows::DictionLookupControls controls_{Edit1, List1, List2, edit2};
    // What the lookup shows away from the focus, told to screen readers.
    accessibility::Announcer announcer_{*clientArea()};
    windows::SpokenLookupControls lookup_{controls_, Edit1, List1, announcer_};
    // The terms of List1 laid out for the search, once, with the window: nothing changes them.
    const dictionary::TermScan termScan_{dictionary::terms()};
};
