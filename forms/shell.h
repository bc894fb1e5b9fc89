// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace forms {

// Starts the program that a command line names, with the rest of the line as its arguments,
// and returns its process id without waiting for it. The line is split into program and
// arguments here, and no shell ever sees it. The program "explorer" is the system's opener,
// which hands an address to the user's browser: xdg-open on Linux, explorer on Windows.
// The started program's window comes up minimized, with the focus, where the system lets the
// starter say so (Windows); elsewhere the opener and the browser decide. Raises an Error when
// the program cannot be started.
qint64 Shell(const QString& commandLine);

} // namespace forms
