// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

namespace artwork {

// Dims the picture outside the round field of the microscope and shades its rim. The image has
// samplesPerUnit pixels per picture unit; the centre and the radius are in picture units.
void applyFieldStop(QImage& image, int samplesPerUnit, double cx, double cy, double radius,
                    double vignette);

} // namespace artwork
