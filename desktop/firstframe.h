// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

class QWidget;

// Qt tells a widget that it is exposed, not that its first frame is on the screen. Loading the
// theme's wait cursor and the window icon is much of what comes before that frame, and the
// frame needs neither: they wait for it here.

namespace desktop {

// Calls `action` once, from the event loop, right after the first frame of the top-level
// `window` has been painted and drawn by the window system: the paint its first Expose
// brings. Work that the frame does not need waits here, so that the window is on screen
// sooner. Nothing is called if the window goes first.
void afterFirstFrame(QWidget& window, std::function<void()> action);

} // namespace desktop
