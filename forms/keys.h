// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

class QKeyEvent;

namespace forms {

// Virtual-key codes, as the key handlers compare them.
namespace keys {
inline constexpr int enter = 13;
inline constexpr int left = 37;
inline constexpr int up = 38;
inline constexpr int right = 39;
inline constexpr int down = 40;
} // namespace keys

// The virtual-key code of a key event: both Enter keys give 13, letters their capital's code,
// and so on. Keys without one give 0.
int virtualKeyCode(const QKeyEvent& event);

} // namespace forms
