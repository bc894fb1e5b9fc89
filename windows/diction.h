#pragma once

#include "forms/form.h"
#include "forms/label.h"
#include "forms/listbox.h"
#include "forms/menu.h"
#include "forms/richtextbox.h"
#include "forms/textbox.h"
#include "windows/lookupcontrols.h"

// The dictionary window: the search box, the term list, the definition area, and the two
// hidden lists that hold the definition store.
class Diction : public forms::Form {
    Q_OBJECT

public:
    Diction();

    // The controls, in the order the window is laid out in.
    forms::ListBox List3{*this};
    forms::RichTextBox edit2{*this};
    forms::ListBox List2{*this};
    forms::ListBox List1{*this};
    forms::TextBox Edit1{*this, "Edit1"};
    forms::Label Label4{*this};
    forms::Label Label6{*this};
    forms::Menu menu{*this, QStringLiteral("Mеню")};
    forms::MenuItem Oprogramme{menu, QStringLiteral("О программе...")};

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

    windows::LookupControls lookup_{Edit1, List1, List2, edit2};
};
