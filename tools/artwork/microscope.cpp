// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "microscope.h"

#include "shaping.h"

#include <cmath>

namespace artwork {

void applyFieldStop(QImage& image, int samplesPerUnit, double cx, double cy, double radius,
                    double vignette)
{
    for (int j = 0; j < image.height(); ++j) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(j));
        for (int i = 0; i < image.width(); ++i) {
            const double x = (i + 0.5) / samplesPerUnit;
            const double y = (j + 0.5) / samplesPerUnit;
            const double r = std::hypot(x - cx, y - cy) / radius;
            const double inside = 1.0 - smoothstep(0.985, 1.015, r);
            const double shade = inside * (1.0 - vignette * r * r);
            const QRgb c = line[i];
            auto channel = [&](int v) {
                return static_cast<int>(v * shade + 6.0 * (1.0 - inside));
            };
            line[i] = qRgb(channel(qRed(c)), channel(qGreen(c)), channel(qBlue(c)));
        }
    }
}

} // namespace artwork
