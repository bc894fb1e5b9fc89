// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "forms/label.h"

namespace forms {

// A label that opens something when clicked. It looks and behaves like any label (no
// keyboard focus, a click of the mouse); to assistive technology it is a link, and its
// accessible press action clicks it.
class LinkLabel : public Label {
    Q_OBJECT

public:
    using Label::Label;

    // What the accessible press action does: a click.
    void activate() { Q_EMIT Click(); }
};

} // namespace forms
