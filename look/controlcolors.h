// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "look/color.h"

#include <QPalette>

#include <optional>

class QEvent;
class QWidget;

namespace look {

// The colours of one control: its background and the text drawn on it, each a fixed colour
// or a system colour. They are applied when the control is first shown and again whenever the
// desktop's palette changes. Text in the system's default colour is made readable on the
// background, which may be the window's own fixed colour: a dark desktop palette would
// otherwise put light text on a white window.
class ControlColors {
public:
    // `background` is the role the control fills its box with; a control without a background
    // of its own shows its window's.
    ControlColors(QWidget& control, std::optional<QPalette::ColorRole> background,
                  QPalette::ColorRole text);

    void setBackground(Color color);
    // A colour the window chose for the text, kept as it is.
    void setText(Color color);

    // Call from the control's event(): applies the colours once it is polished, and again
    // whenever the desktop's palette changes.
    void handle(const QEvent& event);
    void apply();

private:
    QWidget& control_;
    std::optional<QPalette::ColorRole> backgroundRole_;
    QPalette::ColorRole textRole_;
    std::optional<Color> background_;
    std::optional<Color> text_;
    bool applying_ = false;
};

} // namespace look
