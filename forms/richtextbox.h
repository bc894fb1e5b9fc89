// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "look/color.h"
#include "look/controlcolors.h"
#include "look/geometry.h"

#include <QPlainTextEdit>

namespace forms {

class Form;

// The definition area: read-only for the user, selectable, word-wrapped, with a vertical
// scroll bar when the text needs one. Its text is always plain: nothing assigned to it is
// ever read as markup. Tab moves the focus on.
class RichTextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    RichTextBox(Form& form, QAnyStringView name);

    void setPlace(const look::Place& place) { setGeometry(place.pixels()); }
    void setBackColor(look::Color color) { colors_.setBackground(color); }

    void setText(const QString& text) { setPlainText(text); }
    QString Text() const { return toPlainText(); }

protected:
    bool event(QEvent* event) override;

private:
    look::ControlColors colors_{*this, QPalette::Base, QPalette::Text};
};

} // namespace forms
