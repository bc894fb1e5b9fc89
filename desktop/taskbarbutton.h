// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

class QWindow;

namespace desktop {

// Keeps a window's own taskbar button once it belongs to another window. Windows gives a
// window that another owns no button of its own unless its extended style asks for one, and Qt
// never asks; X11 desktops give a dialog one anyway. Call once the window has its owner
// (its transient parent) and before it is shown; elsewhere than on Windows it does nothing.
void keepTaskbarButton(const QWindow& window);

} // namespace desktop
