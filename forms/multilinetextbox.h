#pragma once

#include "forms/alignment.h"
#include "forms/color.h"
#include "forms/geometry.h"

#include <QTextEdit>

namespace forms {

class Form;

// A multi-line text box: lines end in CR LF, long lines wrap at word boundaries. A locked
// box can be selected and copied but not changed.
class MultiLineTextBox : public QTextEdit {
    Q_OBJECT

public:
    explicit MultiLineTextBox(Form& form);

    void setPlace(const Place& place) { setGeometry(place.pixels()); }
    void setBackColor(Color color) { setPaletteColor(*this, QPalette::Base, color); }
    void setLocked(bool locked);
    void setBorderStyle(bool border)
    {
        setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
    }
    void setScrollBars(bool shown);
    void setAlignment(Alignment alignment);

    QString Text() const;
    void setText(const QString& text);

private:
    void applyAlignment();

    Alignment alignment_ = Alignment::Left;
};

} // namespace forms
