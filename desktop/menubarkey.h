// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

class QMenuBar;

namespace desktop {

// Makes F10 give the menu bar the keyboard, as on Windows: the first menu's title is
// highlighted, Down or Enter opens the menu, and Escape or F10 once more leaves the bar, the
// focus going back where it was. Alt pressed and released alone does the same, as Qt has it.
void addMenuBarKey(QMenuBar& bar);

} // namespace desktop
