// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>

// Small shaping functions used all over the drawings; inline, as they run for every sample.
namespace artwork {

inline double smooth(double t)
{
    return t * t * (3.0 - 2.0 * t);
}

inline double smoothstep(double edge0, double edge1, double x)
{
    return smooth(std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0));
}

inline double mix(double a, double b, double t)
{
    return a + (b - a) * t;
}

} // namespace artwork
