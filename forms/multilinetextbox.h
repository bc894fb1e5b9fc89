// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "look/alignment.h"
#include "look/color.h"
#include "look/controlcolors.h"
#include "look/geometry.h"

#include <QPlainTextEdit>

namespace forms {

class Form;

// A multi-line text box: lines end in CR LF, long lines wrap at word boundaries. A locked
// box can be selected and copied but not changed.
class MultiLineTextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    MultiLineTextBox(Form& form, QAnyStringView name);

    void setPlace(const look::Place& place) { setGeometry(place.pixels()); }
    void setBackColor(look::Color color) { colors_.setBackground(color); }
    void setLocked(bool locked);
    void setBorderStyle(bool border)
    {
        setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
    }
    // Shown: a vertical scroll bar always. Not shown: none while the text fits the box, as it
    // does in the faces the box is laid out for; where a wider face would cut the text short,
    // a vertical one comes, so that the text can still be read to its end.
    void setScrollBars(bool shown);
    // Every line aligned alike.
    void setTextAlignment(look::Alignment alignment);

    QString Text() const;
    void setText(const QString& text);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Without scroll bars: shows one only where the text is cut short.
    void fitScrollBar();
    void layOutAcrossViewport();
    bool textFits() const;

    look::ControlColors colors_{*this, QPalette::Base, QPalette::Text};
    bool scrollBarWhenCut_ = false;
    bool fitting_ = false;
};

} // namespace forms
