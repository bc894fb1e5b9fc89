// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "forms/form.h"
#include "forms/label.h"
#include "forms/linklabel.h"
#include "forms/shape.h"
#include "forms/timer.h"
#include "windows/sitelink.h"

#include <functional>

// The splash window: on screen for about two seconds, then it hands over to the dictionary
// window.
class logo : public forms::Form {
    Q_OBJECT

public:
    // `dictionaryWindow` gives the window to hand over to.
    logo(std::function<forms::Form&()> dictionaryWindow, windows::SiteLink site);

    // The tick procedure: credits a second to the splash, and on the second tick after the
    // load shows the dictionary window and goes.
    void Timer1_Timer();

    // Milliseconds credited to the splash so far.
    int Elapsed = 0;

    forms::Timer Timer1{*this, "Timer1"};
    forms::Label Label1{*this, "Label1"};
    forms::Label Label2{*this, "Label2"};
    forms::Line Line1{*this, "Line1"};
    forms::LinkLabel Label4{*this, "Label4"};
    forms::Label Label3{*this, "Label3"};
    forms::Shape Shape1{*this, "Shape1"};
    forms::Shape Shape2{*this, "Shape2"};
    forms::Label Label6{*this, "Label6"};
    forms::Shape Shape3{*this, "Shape3"};

protected:
    void Load() override;

private:
    void Label4_Click();

    std::function<forms::Form&()> dictionaryWindow_;
    windows::SiteLink site_;
};
