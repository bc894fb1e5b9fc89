// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// A window with two text boxes one above the other, the second one for the focus to go to.
#include "textbox/textbox.h"

#include <QString>
#include <QWidget>

class TextBoxWindow : public QWidget {
public:
    TextBoxWindow()
    {
        setFixedSize(423, 60);
        box.setGeometry(8, 8, 409, 19);
        box.setToolTip(QStringLiteral("Type a word"));
        box.setAccessibleDescription(box.toolTip());
        other.setGeometry(8, 32, 409, 19);
        setTabOrder(&box, &other);
    }

    textbox::TextBox box{this};
    textbox::TextBox other{this};
};
