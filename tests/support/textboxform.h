// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// A form with two text boxes, the second one for the focus to go to.
#include "forms/form.h"
#include "forms/textbox.h"

#include <QString>

class TextBoxForm : public forms::Form {
public:
    TextBoxForm()
    {
        setClientSize(6345, 900);
        box.setPlace({120, 120, 6135, 285});
        box.setToolTipText(QStringLiteral("Введите термин"));
        other.setPlace({120, 480, 6135, 285});
        setTabOrder({&box, &other});
    }

    forms::TextBox box{*this, "box"};
    forms::TextBox other{*this, "other"};
};
