// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// On a Wayland desktop Qt connects natively whenever a compositor answers, and where the
// compositor leaves the windows' frames to the program, Qt 6.4 draws frames of its own that
// ignore what the windows ask (no minimize or maximize button). Qt has no way to ask the
// compositor what it does before connecting to it: this asks, so that the program can choose
// Xwayland instead (platform.h).

namespace desktop {

// What the Wayland compositor that Qt would connect to does with the windows' frames.
enum class Compositor {
    None,         // none answers: the program runs on X11 or not at all
    Unknown,      // one is there but cannot be asked (it handed the program its socket)
    DrawsFrames,  // it draws title bars and borders itself (server-side decorations)
    LeavesFrames, // Qt would draw them, with buttons the program's windows do not have
};

// Connects to the compositor (WAYLAND_DISPLAY, or Wayland's default socket) for as long as
// it takes to see what it offers. Before the application object exists: Qt's own connection
// comes after.
Compositor probeCompositor();

} // namespace desktop
