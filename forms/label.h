// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "look/alignment.h"
#include "look/color.h"
#include "look/controlcolors.h"
#include "look/fonts.h"
#include "look/geometry.h"

#include <QLabel>

namespace forms {

class Form;

// A caption drawn on the form: transparent, wrapped at word boundaries and clipped to its
// box, never focused. Screen readers read its caption.
class Label : public QLabel {
    Q_OBJECT

public:
    Label(Form& form, QAnyStringView name);

    void setPlace(const look::Place& place) { setGeometry(place.pixels()); }
    void setCaption(const QString& caption) { setText(caption); }
    void setForeColor(look::Color color);
    // The caption's face, size and style. A label shows only the program's own texts, so its
    // face goes without fallback faces (see makeFixedTextFont).
    void setCaptionFont(const QString& face, qreal points, look::FontStyle style = {});
    void setCaptionAlignment(look::Alignment alignment);

Q_SIGNALS:
    // A press and a release of the left button over the label. The second click of a double
    // click is the DblClick alone.
    void Click();
    void DblClick();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    look::ControlColors colors_{*this, std::nullopt, QPalette::WindowText};
    bool pressed_ = false;
};

} // namespace forms
