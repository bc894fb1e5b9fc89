// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

namespace desktop {

// A start without a window system to show the program on (no display, or one that cannot be
// reached) is a user's mistake, not a fault: Qt ends it with a fatal message and an abort,
// which leaves a core dump and advice to reinstall the program, with a list of its plugins.
// Watched, such a start ends with a line of the program's own and a failing status instead:
// before Qt tries, where nothing names a window system it would try, and else once Qt has
// failed to reach one, its own messages of that attempt held back. What Qt says meanwhile on a
// start that succeeds is passed on once the application object is built. A display of fewer
// colours than the windows can be painted in ends the start with a line of its own too.
//
// The window system is reached inside the application object's constructor, so the watch goes
// in as its first argument is passed: QApplication app(watchTheStart(argc, argv), argv). Once
// the object is built, startWatched() ends the watch.
int& watchTheStart(int& argc, char** argv);
void startWatched();

} // namespace desktop
