#pragma once

#include "forms/form.h"
#include "forms/label.h"
#include "forms/shape.h"
#include "forms/timer.h"

// The splash window: on screen for about two seconds, then it hands over to the dictionary
// window.
class logo : public forms::Form {
    Q_OBJECT

public:
    logo();

    // The tick procedure: credits a second to the splash, and on the second tick after the
    // load shows the dictionary window and goes.
    void Timer1_Timer();

    // Milliseconds credited to the splash so far.
    int Elapsed = 0;

    forms::Timer Timer1{*this};
    forms::Label Label1{*this};
    forms::Label Label2{*this};
    forms::Line Line1{*this};
    forms::Label Label4{*this};
    forms::Label Label3{*this};
    forms::Shape Shape1{*this};
    forms::Shape Shape2{*this};
    forms::Label Label6{*this};
    forms::Shape Shape3{*this};

protected:
    void Load() override;

private:
    void Label4_Click();
};
