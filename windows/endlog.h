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

    forms::Timer Timer1{*this};
    forms::Shape Shape1{*this};
    forms::Label Label1{*this};
    forms::Shape Shape2{*this};
    forms::Picture Image4{*this};
    forms::Label Label2{*this};
    forms::Picture Image3{*this};
    forms::Label Label4{*this};
    forms::Shape Shape3{*this};
    forms::Picture Image2{*this};
    forms::Label Label3{*this};
    forms::Picture Image1{*this};
    forms::Label Label5{*this};
    forms::Shape Shape4{*this};
    forms::Label Label6{*this};
    forms::Label Label7{*this};
    forms::Label Label8{*this};
    forms::Label Label10{*this};
    forms::Label Label9{*this};
    forms::Label Label11{*this};
    forms::Label Label12{*this};
};
