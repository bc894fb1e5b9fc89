// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "look/controlcolors.h"

#include "look/contrast.h"

#include <QApplication>
#include <QEvent>
#include <QScopedValueRollback>
#include <QWidget>

namespace look {

ControlColors::ControlColors(QWidget& control, std::optional<QPalette::ColorRole> background,
                             QPalette::ColorRole text)
    : control_(control)
    , backgroundRole_(background)
    , textRole_(text)
{
}

void ControlColors::setBackground(Color color)
{
    background_ = color;
    apply();
}

void ControlColors::setText(Color color)
{
    text_ = color;
    apply();
}

void ControlColors::handle(const QEvent& event)
{
    // A change of the desktop's palette reaches every widget as a change of its own palette,
    // as does a change of the window's colours behind the control.
    if (event.type() == QEvent::Polish || (event.type() == QEvent::PaletteChange && !applying_))
        apply();
}

void ControlColors::apply()
{
    // Setting the control's palette is a palette change too.
    const QScopedValueRollback guard(applying_, true);
    const QPalette desktop = QApplication::palette(&control_);
    const QColor background = background_ ? toQColor(*background_) : backgroundBehind(control_);
    QColor text = text_ ? toQColor(*text_) : desktop.color(textRole_);
    if (!text_ || isSystemColor(*text_))
        text = readableOn(background, text);

    QPalette palette = control_.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (background_ && backgroundRole_)
            palette.setColor(group, *backgroundRole_, background);
        palette.setColor(group, textRole_, text);
    }
    control_.setPalette(palette);
}

} // namespace look
