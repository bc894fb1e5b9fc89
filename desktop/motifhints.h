// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

class QWindow;

namespace desktop {

// Tells an X11 window manager that a window without a border wants no frame. Qt says so in the
// window's Motif hints for every frameless window but a splash screen, whose type alone is
// meant to say it; weston's window manager for Xwayland reads no window type and framed the
// splash and the closing window. Call once Qt has created the window and before it is shown;
// elsewhere than on X11 it does nothing.
void declareBorderless(const QWindow& window);

} // namespace desktop
