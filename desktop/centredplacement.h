// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace desktop {

// Where the top-left corner of a window goes, `outer` its size with its frame, to be centred on
// `area`, a screen's work area. A window larger than the area (a small screen, or one scaled up)
// keeps its top-left corner on it, and with it the title bar, the menu and the top of its
// content, where a centred window would leave them off the top of the screen out of reach: what
// does not fit goes off the right and the bottom.
QPoint centredTopLeft(const QSize& outer, const QRect& area);

} // namespace desktop
