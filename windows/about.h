#pragma once

#include "forms/form.h"
#include "forms/label.h"
#include "forms/multilinetextbox.h"
#include "forms/shape.h"

// The About dialog: the dictionary's title, the authors' note and the publisher's site.
class about : public forms::Form {
    Q_OBJECT

public:
    about();

    forms::Label Label1{*this};
    forms::Label Label2{*this};
    forms::Line Line1{*this};
    forms::MultiLineTextBox Text1{*this};
    forms::Label Label3{*this};
    forms::Label Label4{*this};

private:
    void Label4_Click();
};
