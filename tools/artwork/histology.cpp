// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "histology.h"

#include "noise.h"
#include "shaping.h"
#include "stainfield.h"

#include <cmath>

namespace artwork {

void nucleus(StainField& field, double cx, double cy, double rx, double ry, double angle,
             double density, bool vesicular, std::uint32_t seed)
{
    field.ellipse(cx, cy, rx, ry, angle, [&](double cov, double u, double v, float& h, float& e) {
        const double r = std::hypot(u, v);
        const double grain = fbm(u * 3.0 + cx * 7.0, v * 3.0 + cy * 7.0, seed, 2);
        double d = density * (0.75 + 0.5 * grain);
        if (vesicular) {
            d *= 0.45 + 0.75 * smoothstep(0.55, 0.95, r);
            const double nucleolus = 1.0 - smoothstep(0.12, 0.3, std::hypot(u - 0.15, v + 0.1));
            d += density * 0.8 * nucleolus;
        }
        h = static_cast<float>(h * (1.0 - cov) + std::max<double>(h, d) * cov);
        e = static_cast<float>(e + 0.1 * cov);
    });
}

double stromaEosin(double x, double y, std::uint32_t seed)
{
    // Fibre direction drifts slowly across the field.
    const double dir = 0.6 + 2.0 * (fbm(x * 0.03, y * 0.03, seed + 1, 2) - 0.5);
    const double c = std::cos(dir);
    const double s = std::sin(dir);
    const double along = x * c + y * s;
    const double across = -x * s + y * c;
    const double warp = 1.5 * fbm(along * 0.08, across * 0.08, seed + 2, 2);
    const double fibre = fbm(along * 0.25, (across + warp) * 1.6, seed + 3, 3);
    const double cleft = smoothstep(0.22, 0.36, fbm(along * 0.09, across * 0.45, seed + 4, 3));
    return (0.30 + 0.50 * fibre) * (0.35 + 0.65 * cleft);
}

} // namespace artwork
