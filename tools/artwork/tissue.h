// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "rgb.h"

#include <cstdint>

namespace artwork {

// Tissue seen on a cut surface: a base colour with a mottled and a fine grain.
Rgb tissue(const Rgb& base, double x, double y, std::uint32_t seed, double mottle, double grain);

// The fine grain of a cut surface (and the pores of a lung) comes in cells of a quarter of a
// picture unit: a property of the specimen, so it is the same at every density.
inline constexpr int kGrainCellsPerUnit = 4;

} // namespace artwork
