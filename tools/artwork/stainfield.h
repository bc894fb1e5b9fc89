// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>

#include <functional>
#include <vector>

namespace artwork {

// A stained section. The tissue is described by two dye densities per sample, haematoxylin
// (nuclei, purple-blue) and eosin (cytoplasm and fibres, pink); the colour follows from the
// Beer-Lambert law with the usual optical densities of the two dyes, which gives believable H&E
// hues and mixtures without hand-picking colours.
class StainField {
public:
    // A field of width x height picture units, sampled for a picture of the given density.
    StainField(int width, int height, int density);

    int samplesPerUnit() const { return samples_; }

    // Calls f(x, y, hema, eosin) for every sample, with x and y in picture units.
    void forEach(const std::function<void(double, double, float&, float&)>& f);

    // Soft-edged ellipse; f(coverage, u, v, hema, eosin) gets the local normalised coordinates
    // (u along the long axis, |(u, v)| = 1 on the outline) and blends the sample itself.
    void ellipse(double cx, double cy, double rx, double ry, double angle,
                 const std::function<void(double, double, double, float&, float&)>& f);

    // The bright-field image of the section, one pixel per sample; `light` tints the lamp.
    QImage render(QColor light) const;

private:
    int samples_;
    int w_, h_;
    std::vector<float> hema_, eosin_;
};

// Blends a density towards a target by the given coverage.
void blend(float& value, double target, double coverage);

} // namespace artwork
