// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "forms/form.h"
#include "forms/label.h"
#include "forms/picture.h"
#include "forms/shape.h"
#include "forms/timer.h"

// The closing window: it advertises the publisher's textbook for ten seconds after the
// dictionary window has closed, and the program ends when it goes.
class EndLog : public forms::Form {
    Q_OBJECT

public:
    EndLog();

    // The tick procedure: counts the seconds and unloads the window on the tenth.
    void Timer1_Timer();

    // Ticks counted so far.
    int Ticks = 0;

    forms::Timer Timer1{*this, "Timer1"};
    forms::Shape Shape1{*this, "Shape1"};
    forms::Label Label1{*this, "Label1"};
    forms::Shape Shape2{*this, "Shape2"};
    forms::Picture Image4{*this, "Image4"};
    forms::Label Label2{*this, "Label2"};
    forms::Picture Image3{*this, "Image3"};
    forms::Label Label4{*this, "Label4"};
    forms::Shape Shape3{*this, "Shape3"};
    forms::Picture Image2{*this, "Image2"};
    forms::Label Label3{*this, "Label3"};
    forms::Picture Image1{*this, "Image1"};
    forms::Label Label5{*this, "Label5"};
    forms::Shape Shape4{*this, "Shape4"};
    forms::Label Label6{*this, "Label6"};
    forms::Label Label7{*this, "Label7"};
    forms::Label Label8{*this, "Label8"};
    forms::Label Label10{*this, "Label10"};
    forms::Label Label9{*this, "Label9"};
    forms::Label Label11{*this, "Label11"};
    forms::Label Label12{*this, "Label12"};
};
