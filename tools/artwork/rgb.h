// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

namespace artwork {

// A colour with channels in [0, 1], for the arithmetic of the painted surfaces.
struct Rgb {
    double r, g, b;
    Rgb operator*(double k) const { return {r * k, g * k, b * k}; }
    Rgb operator+(const Rgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
};

inline Rgb lerp(const Rgb& a, const Rgb& b, double t)
{
    return a * (1.0 - t) + b * t;
}

} // namespace artwork
