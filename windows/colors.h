// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "look/color.h"

// The fixed colours of the program's windows, &H00BBGGRR.
namespace windows::colors {

// The splash's bars and the closing window's frames.
inline constexpr look::Color lightBlue = 0x00FF8080;
// The closing window's title.
inline constexpr look::Color magenta = 0x00C000C0;
// The rule under the splash's title.
inline constexpr look::Color darkGrey = 0x00404040;
// The About dialog's copyright line.
inline constexpr look::Color darkBlue = 0x00C00000;

} // namespace windows::colors
