// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "rgb.h"

#include <QImage>
#include <QRectF>

#include <functional>

namespace artwork {

// The drawing of a gross specimen: an opaque image with samplesPerUnit() pixels per picture unit,
// painted with a Brush (shapes, gradients) and paintPixels (per-sample texture).
class Canvas {
public:
    // A black canvas of width x height picture units for a picture of the given density.
    Canvas(int width, int height, int density);

    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    int samplesPerUnit() const { return samples_; }

    // Calls f(x, y, alpha) -> colour for the samples of the area and lays the colour over the
    // canvas with the alpha f leaves; x, y and the area are in picture units.
    void paintPixels(const QRectF& area, const std::function<Rgb(double, double, double&)>& f);

private:
    int samples_;
    QImage image_;
};

} // namespace artwork
