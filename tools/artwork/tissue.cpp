// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "tissue.h"

#include "noise.h"

namespace artwork {

Rgb tissue(const Rgb& base, double x, double y, std::uint32_t seed, double mottle, double grain)
{
    const double m = fbm(x * 0.35, y * 0.35, seed, 3) - 0.5;
    const double g = hashUnit(static_cast<int>(x * kGrainCellsPerUnit),
                              static_cast<int>(y * kGrainCellsPerUnit), seed) -
                     0.5;
    return base * (1.0 + mottle * m + grain * g);
}

} // namespace artwork
