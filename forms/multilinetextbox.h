// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "forms/alignment.h"
#include "forms/color.h"
#include "forms/controlcolors.h"
#include "forms/geometry.h"

#include <QPlainTextEdit>

namespace forms {

class Form;

// A multi-line text box: lines end in CR LF, long lines wrap at word boundaries. A locked
// box can be selected and copied but not changed.
class MultiLineTextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    MultiLineTextBox(Form& form, QAnyStringView name);

    void setPlace(const Place& place) { setGeometry(place.pixels()); }
    void setBackColor(Color color) { colors_.setBackground(color); }
    void setLocked(bool locked);
    void setBorderStyle(bool border)
    {
        setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
    }
    void setScrollBars(bool shown);
    // Every line aligned alike.
    void setTextAlignment(Alignment alignment);

    QString Text() const;
    void setText(const QString& text);

protected:
    bool event(QEvent* event) override;

private:
    ControlColors colors_{*this, QPalette::Base, QPalette::Text};
};

} // namespace forms
