// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPalette>
#include <QtGlobal>

class QWidget;

namespace look {

// A colour as the windows give it: &H00BBGGRR, or &H800000nn for system colour nn.
using Color = quint32;

namespace colors {
inline constexpr Color white = 0x00FFFFFF;
inline constexpr Color blue = 0x00FF0000;
inline constexpr Color windowText = 0x80000008;
inline constexpr Color highlightText = 0x8000000E;
} // namespace colors

constexpr bool isSystemColor(Color color)
{
    return (color & 0x80000000) != 0;
}

// The colour to paint with; system colours are read from the application's palette.
QColor toQColor(Color color);

// Gives one colour role of a widget's palette the colour.
void setPaletteColor(QWidget& widget, QPalette::ColorRole role, Color color);

// What a control without a background of its own is drawn on: its window's background.
QColor backgroundBehind(const QWidget& control);

} // namespace look
