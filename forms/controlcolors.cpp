// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "forms/controlcolors.h"

#include "desktop/contrast.h"
#include "forms/application.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace forms {

ControlColors::ControlColors(QWidget& control, std::optional<QPalette::ColorRole> background,
                             QPalette::ColorRole text)
    : control_(control)
    , backgroundRole_(background)
    , textRole_(text)
{
    if (const Application* application = Application::instance())
        QObject::connect(application, &Application::paletteChanged, &control_, [this] { apply(); });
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
    if (event.type() == QEvent::Polish)
        apply();
}

void ControlColors::apply()
{
    const QPalette desktop = QApplication::palette(&control_);
    const QColor background = background_ ? toQColor(*background_) : backgroundBehind(control_);
    QColor text = text_ ? toQColor(*text_) : desktop.color(textRole_);
    if (!text_ || isSystemColor(*text_))
        text = desktop::readableOn(background, text);

    QPalette palette = control_.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (background_ && backgroundRole_)
            palette.setColor(group, *backgroundRole_, background);
        palette.setColor(group, textRole_, text);
    }
    control_.setPalette(palette);
}

} // namespace forms
