// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

class QAction;
class QMenu;
class QWidget;

namespace textbox {

// Which entries of the context menu would do something now.
struct EditMenuState {
    bool undo = false;
    bool undoTooLarge = false; // the last edit could not be kept for undoing
    bool redo = false;
    bool cut = false;
    bool copy = false;
    bool paste = false;
    bool remove = false;
    bool selectAll = false;
};

// The one text of the menu that is the box's own, translated in this context; a program that
// has the box speak another language gives it through a translator of its own.
inline constexpr char editMenuContext[] = "textbox::EditMenu";
inline constexpr char undoTooLargeText[] = "The last edit is too large to undo";

// A text box's context menu: Undo, Redo, Cut, Copy, Paste, Delete and Select All, with the
// shortcuts that do the same shown beside them and greyed where they would do nothing. The
// entries' texts are a line edit's, in whatever language Qt's own translations give them (the
// source's English where none is loaded). The entries do nothing themselves: the box connects
// them. `parent` owns the menu.
struct EditMenu {
    QMenu* menu;
    QAction* undo;
    QAction* redo;
    QAction* cut;
    QAction* copy;
    QAction* paste;
    QAction* remove;
    QAction* selectAll;
};

EditMenu createEditMenu(QWidget* parent, const EditMenuState& state);

} // namespace textbox
