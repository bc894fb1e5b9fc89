// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

class QMenu;
class QWidget;

namespace forms {

class TextBox;

// The text box's context menu: Undo, Redo, Cut, Copy, Paste, Delete and Select All, each doing
// what its key does and greyed when it would do nothing. `parent` owns the menu.
QMenu* createTextBoxMenu(TextBox& box, QWidget* parent);

} // namespace forms
