// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "forms/stacking.h"

#include <QWidget>

namespace forms {

void stackFrontToBack(std::initializer_list<QWidget*> controls)
{
    // Each one lowered goes beneath all before it, so the first given ends in front.
    for (QWidget* control : controls)
        control->lower();
}

} // namespace forms
