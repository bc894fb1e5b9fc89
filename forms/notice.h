// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace forms {

// Tells the user that something did not work, without holding anything up: the box belongs to
// no window of the program, so none that goes can take it along, the program's windows take no
// input while it is up, and it goes when dismissed. The call returns at once.
void showWarning(const QString& title, const QString& text);

// Closes the warnings still up, at the end of the program.
void closeWarnings();

} // namespace forms
