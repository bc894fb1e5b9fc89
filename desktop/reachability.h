// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QByteArrayList>

namespace desktop {

// The platform plugins Qt will try, in its order, for this command line: a -platform argument,
// else QT_QPA_PLATFORM (each a list that Qt tries in turn, "xcb;wayland"), else the two that
// Qt chooses between by itself on a Linux desktop. Without the plugins' options ("xcb:…").
QByteArrayList platformsToTry(int argc, char** argv);

// Whether the window system a platform plugin shows its windows on may answer, found out
// without connecting to it: for xcb, that DISPLAY names an X server; for wayland, that the
// compositor's socket is there (WAYLAND_SOCKET, or WAYLAND_DISPLAY in the runtime directory).
// A plugin that needs no display (offscreen, minimal) or that the program knows nothing of may:
// Qt decides there.
bool mayAnswer(const QByteArray& platform);

// Whether any of the platforms Qt will try may answer; for xcb, a -display argument names an X
// server as DISPLAY does.
bool someWindowSystemMayAnswer(int argc, char** argv);

} // namespace desktop
