// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// Qt makes a modal dialog block the program's other windows and leaves it to the window manager
// to keep the dialog in view. Without a window manager a window shown later comes up over the
// dialog, and a window manager may minimise the dialog alone: either way the windows it blocks
// take no input, and nothing on screen says why.

namespace desktop {

// Whether another window of the program is modal, so that `window` takes no input.
bool blockedByModal(const QWidget& window);

// Brings the open modal window back into view: restored if minimised, raised and focused.
void bringModalForward();

// Brings the open modal window forward over a window it blocks that the window system has
// activated, unless the dialog is minimised: the system activates the window underneath as the
// dialog goes down, and the dialog takes that window down with it instead.
void raiseModalOnScreen();

// Call once `window`'s state has changed. A dialog minimised on its own takes the window it
// belongs to (its transient parent) down with it; a window back on screen behind an open
// dialog brings the dialog with it.
void keepDialogInView(QWidget& window);

} // namespace desktop
