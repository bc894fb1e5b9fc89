// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <initializer_list>

class QWidget;

namespace forms {

// Stacks a form's drawn controls (labels, shapes, lines, pictures) front to back in the order
// given, all beneath its windowed controls.
void stackFrontToBack(std::initializer_list<QWidget*> controls);

} // namespace forms
