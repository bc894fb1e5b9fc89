// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "desktop/keytracker.h"
#include "look/color.h"
#include "look/controlcolors.h"
#include "look/geometry.h"
#include "textbox/textbox.h"

#include <QAnyStringView>

namespace forms {

class Form;

// A form's single-line text box, of unlimited length. Change is raised at once whenever the
// text changes, by the user or by code; KeyDown and KeyUp report virtual-key codes before the
// box handles the key, which it always does as well. A letter with Alt held is a menu's
// access key or nothing, as on Windows, never typed; Shift+F10 opens the context menu.
class TextBox : public textbox::TextBox {
    Q_OBJECT

public:
    TextBox(Form& form, QAnyStringView name);

    void setPlace(const look::Place& place) { setGeometry(place.pixels()); }
    // The background, the palette's Base role.
    void setBackColor(look::Color color);
    // The tooltip, which screen readers also give as the description, and as the name when
    // the box has no accessible name of its own.
    void setToolTipText(const QString& text);

    QString Text() const { return text(); }
    int SelStart() const { return cursorPosition(); }
    // Setting the caret leaves nothing selected.
    void setSelStart(int offset) { setCursorPosition(offset); }
    void SetFocus() { setFocus(Qt::OtherFocusReason); }

Q_SIGNALS:
    void Change();
    void KeyDown(int keyCode);
    void KeyUp(int keyCode);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    desktop::KeyTracker keys_;
    look::ControlColors colors_{*this, QPalette::Base, QPalette::Text};
};

} // namespace forms
