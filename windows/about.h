// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "forms/form.h"
#include "forms/label.h"
#include "forms/linklabel.h"
#include "forms/multilinetextbox.h"
#include "forms/shape.h"
#include "windows/sitelink.h"

// The About dialog: the dictionary's title, the authors' note and the publisher's site.
class about : public forms::Form {
    Q_OBJECT

public:
    explicit about(windows::SiteLink site);

    forms::Label Label1{*this, "Label1"};
    forms::Label Label2{*this, "Label2"};
    forms::Line Line1{*this, "Line1"};
    forms::MultiLineTextBox Text1{*this, "Text1"};
    forms::Label Label3{*this, "Label3"};
    forms::LinkLabel Label4{*this, "Label4"};

private:
    void Label4_Click();

    windows::SiteLink site_;
};
