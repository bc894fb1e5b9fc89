// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "blob.h"

#include "random.h"

#include <cmath>
#include <numbers>

namespace artwork {

Blob Blob::make(double cx, double cy, double rx, double ry, double angleDeg, double roughness,
                Random& rnd)
{
    constexpr double pi = std::numbers::pi;
    Blob b{cx, cy, rx, ry, angleDeg * pi / 180.0, {}, {}};
    for (int k = 0; k < 4; ++k) {
        b.wobble[k] = roughness * rnd.uniform(0.3, 1.0) / (k + 1);
        b.phase[k] = rnd.uniform(0.0, 2.0 * pi);
    }
    return b;
}

double Blob::radiusScale(double theta) const
{
    double s = 1.0;
    for (int k = 0; k < 4; ++k)
        s += wobble[k] * std::sin((k + 2) * theta + phase[k]);
    const double off = std::remainder(theta - notchAngle, 2.0 * std::numbers::pi) / notchWidth;
    return s * (1.0 - notchDepth * std::exp(-off * off));
}

Blob::Polar Blob::polar(double x, double y) const
{
    const double dx = x - cx;
    const double dy = y - cy;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double u = (dx * c + dy * s) / rx;
    const double v = (-dx * s + dy * c) / ry;
    const double theta = std::atan2(v, u);
    return {std::hypot(u, v) / radiusScale(theta), theta};
}

QPointF Blob::point(double theta, double rho) const
{
    const double r = rho * radiusScale(theta);
    const double u = r * std::cos(theta) * rx;
    const double v = r * std::sin(theta) * ry;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {cx + u * c - v * s, cy + u * s + v * c};
}

double Blob::outwardAngle(double theta) const
{
    const QPointF p = point(theta, 1.0);
    return std::atan2(p.y() - cy, p.x() - cx);
}

} // namespace artwork
