// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "canvas.h"

#include "sampling.h"
#include "shaping.h"

#include <cmath>

namespace artwork {

Canvas::Canvas(int width, int height, int density)
    : samples_(artwork::samplesPerUnit(density))
    , image_(width * samples_, height * samples_, QImage::Format_ARGB32_Premultiplied)
{
    image_.fill(Qt::black);
}

void Canvas::paintPixels(const QRectF& area, const std::function<Rgb(double, double, double&)>& f)
{
    const int i0 = std::max(0, static_cast<int>(area.left() * samples_));
    const int i1 = std::min(image_.width(), static_cast<int>(std::ceil(area.right() * samples_)));
    const int j0 = std::max(0, static_cast<int>(area.top() * samples_));
    const int j1 = std::min(image_.height(), static_cast<int>(std::ceil(area.bottom() * samples_)));
    for (int j = j0; j < j1; ++j) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(j));
        for (int i = i0; i < i1; ++i) {
            double alpha = 1.0;
            const Rgb c = f((i + 0.5) / samples_, (j + 0.5) / samples_, alpha);
            if (alpha <= 0.0)
                continue;
            const QRgb old = line[i];
            auto channel = [&](double v, int o) {
                return std::clamp(static_cast<int>(std::lround(mix(o, v * 255.0, alpha))), 0, 255);
            };
            line[i] =
                qRgb(channel(c.r, qRed(old)), channel(c.g, qGreen(old)), channel(c.b, qBlue(old)));
        }
    }
}

} // namespace artwork
