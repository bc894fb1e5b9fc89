// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "stainfield.h"

#include "sampling.h"
#include "shaping.h"

#include <cmath>

namespace artwork {

StainField::StainField(int width, int height, int density)
    : samples_(artwork::samplesPerUnit(density))
    , w_(width * samples_)
    , h_(height * samples_)
    , hema_(w_ * h_, 0.0f)
    , eosin_(w_ * h_, 0.0f)
{
}

void StainField::forEach(const std::function<void(double, double, float&, float&)>& f)
{
    for (int j = 0; j < h_; ++j)
        for (int i = 0; i < w_; ++i)
            f((i + 0.5) / samples_, (j + 0.5) / samples_, hema_[j * w_ + i], eosin_[j * w_ + i]);
}

void StainField::ellipse(double cx, double cy, double rx, double ry, double angle,
                         const std::function<void(double, double, double, float&, float&)>& f)
{
    const double reach = std::max(rx, ry) + 1.0;
    const int i0 = std::max(0, static_cast<int>((cx - reach) * samples_));
    const int i1 = std::min(w_ - 1, static_cast<int>((cx + reach) * samples_));
    const int j0 = std::max(0, static_cast<int>((cy - reach) * samples_));
    const int j1 = std::min(h_ - 1, static_cast<int>((cy + reach) * samples_));
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // Half a sample of softness keeps the reduced edge smooth.
    const double soft = 0.6 / (samples_ * std::min(rx, ry));
    for (int j = j0; j <= j1; ++j) {
        for (int i = i0; i <= i1; ++i) {
            const double dx = (i + 0.5) / samples_ - cx;
            const double dy = (j + 0.5) / samples_ - cy;
            const double u = (dx * c + dy * s) / rx;
            const double v = (-dx * s + dy * c) / ry;
            const double r = std::hypot(u, v);
            const double coverage = 1.0 - smoothstep(1.0 - soft, 1.0 + soft, r);
            if (coverage > 0.0)
                f(coverage, u, v, hema_[j * w_ + i], eosin_[j * w_ + i]);
        }
    }
}

QImage StainField::render(QColor light) const
{
    // Optical density per unit of dye for red, green and blue.
    constexpr double hemaOd[3] = {0.65, 0.70, 0.29};
    constexpr double eosinOd[3] = {0.06, 0.95, 0.45};
    const double lamp[3] = {light.redF(), light.greenF(), light.blueF()};
    QImage image(w_, h_, QImage::Format_RGB32);
    for (int j = 0; j < h_; ++j) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(j));
        for (int i = 0; i < w_; ++i) {
            const double hd = hema_[j * w_ + i];
            const double ed = eosin_[j * w_ + i];
            int rgb[3];
            for (int k = 0; k < 3; ++k) {
                const double t = lamp[k] * std::exp(-(hd * hemaOd[k] + ed * eosinOd[k]));
                rgb[k] = std::clamp(static_cast<int>(std::lround(t * 255.0)), 0, 255);
            }
            line[i] = qRgb(rgb[0], rgb[1], rgb[2]);
        }
    }
    return image;
}

void blend(float& value, double target, double coverage)
{
    value = static_cast<float>(mix(value, target, coverage));
}

} // namespace artwork
