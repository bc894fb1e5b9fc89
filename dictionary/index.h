// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace dictionary {

// List positions and counts are 16-bit signed, as the window's list controls keep them.
using Index = std::int16_t;

// No entry, or no selection.
inline constexpr Index noIndex = -1;

} // namespace dictionary
