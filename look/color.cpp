// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "look/color.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace look {
namespace {

QPalette::ColorRole systemRole(Color index)
{
    // The system colour indices the program's windows use, and the nearest palette roles of
    // the rest.
    switch (index) {
    case 5: // window background
        return QPalette::Base;
    case 8: // window text
        return QPalette::WindowText;
    case 13: // highlight
        return QPalette::Highlight;
    case 14: // highlighted text
        return QPalette::HighlightedText;
    case 15: // button face
        return QPalette::Button;
    case 18: // button text
        return QPalette::ButtonText;
    default:
        return QPalette::Window;
    }
}

} // namespace

QColor toQColor(Color color)
{
    if (isSystemColor(color))
        return QGuiApplication::palette().color(systemRole(color & 0xFF));
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

void setPaletteColor(QWidget& widget, QPalette::ColorRole role, Color color)
{
    QPalette palette = widget.palette();
    palette.setColor(role, toQColor(color));
    widget.setPalette(palette);
}

QColor backgroundBehind(const QWidget& control)
{
    const QWidget* parent = control.parentWidget();
    return parent ? parent->palette().color(QPalette::Window)
                  : QGuiApplication::palette().color(QPalette::Window);
}

} // namespace look
