// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "desktop/compositor.h"

#include <QByteArray>

#include <functional>
#include <vector>

// Qt takes the window system from QT_QPA_PLATFORM, or else Wayland whenever a compositor
// answers; a variable would pass on to the programs the program starts. Here the program
// chooses for itself, as an argument only it reads, and leaves the user's own choice alone.

namespace desktop {

// Where the program starts: what decides the window system it runs on.
struct DisplaySituation {
    QByteArray requested;  // QT_QPA_PLATFORM or a -platform argument: the user's own choice
    bool xDisplay = false; // DISPLAY names an X server (on a Wayland desktop, Xwayland)
    Compositor compositor = Compositor::None;
};

// Reads the situation from the environment and the command line. The compositor is probed
// only when its answer matters: nothing requested, and an X display to go to instead.
DisplaySituation readDisplaySituation(int argc, char** argv,
                                      const std::function<Compositor()>& probe = probeCompositor);

// The platform plugins to ask Qt for, first choice first, or nothing to leave the choice to
// Qt (which takes Wayland whenever a compositor is there). Xwayland where the compositor
// leaves the frames to Qt: Qt's own Wayland frames show minimize and maximize buttons that
// the program's windows do not have, and cut the title short for them, while through
// Xwayland the desktop frames the windows as they ask and lets the program centre them.
// Native Wayland should the X display not answer.
QByteArray preferredPlatform(const DisplaySituation& situation);

// The command line the application object is given: the program's own, with the preferred
// platform as a -platform argument in front, which Qt reads and takes out again. An argument,
// not QT_QPA_PLATFORM: the programs the program starts (the browser for the publisher's site)
// would inherit the variable and leave their own Wayland session for X.
class PlatformArguments {
public:
    PlatformArguments(int argc, char** argv, const QByteArray& platform);
    // With the platform preferred where the program is started.
    PlatformArguments(int argc, char** argv);
    Q_DISABLE_COPY_MOVE(PlatformArguments)

    // For the application object, which keeps both for its lifetime.
    int& count() { return count_; }
    char** values() { return values_.data(); }

private:
    QByteArray option_ = QByteArrayLiteral("-platform");
    QByteArray platform_;
    std::vector<char*> values_;
    int count_ = 0;
};

} // namespace desktop
