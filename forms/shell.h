// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace forms {

// How the started program's window first appears.
enum class WindowStyle {
    MinimizedFocus = 2, // the one style the program uses: minimized, with the focus
};

// Starts the program that a command line names, with the rest of the line as its arguments,
// and returns its process id without waiting for it. The line is split into program and
// arguments here, and no shell ever sees it. The program "explorer" is the system's opener,
// which hands an address to the user's browser: xdg-open on Linux, explorer on Windows.
// Raises an Error when the program cannot be started.
qint64 Shell(const QString& commandLine, WindowStyle style);

} // namespace forms
