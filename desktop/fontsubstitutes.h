// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

namespace desktop {

// The windows name the faces of the desktop they were drawn for ("MS Sans Serif", "Arial",
// "Arial Black"), which a free desktop lacks under those names, and Qt's own fallback for a
// missing face may have no Cyrillic letters at all. Maps each such face to an installed free
// face with Cyrillic, a metric-compatible one first. Called once, before the first window is
// built. Returns the faces it could not map to one with Cyrillic.
QStringList installFontSubstitutes();

} // namespace desktop
