// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointF>

namespace artwork {

class Random;

// A closed blob: an ellipse whose radius wobbles with angle. Used for glands, vessels, nodules,
// organs.
struct Blob {
    double cx, cy;    // centre, picture units
    double rx, ry;    // radii
    double angle;     // rotation, radians
    double wobble[4]; // relative radius change of harmonics 2..5
    double phase[4];
    double notchAngle = 0.0; // an indentation, such as the hilum of a kidney
    double notchDepth = 0.0;
    double notchWidth = 1.0;

    static Blob make(double cx, double cy, double rx, double ry, double angleDeg, double roughness,
                     Random& rnd);

    double radiusScale(double theta) const;

    struct Polar {
        double rho;   // 0 at the centre, 1 on the outline
        double theta; // angle in the blob's own frame
    };

    Polar polar(double x, double y) const;
    QPointF point(double theta, double rho) const;
    // Direction of the outward normal, approximately (radial direction in picture space).
    double outwardAngle(double theta) const;
};

} // namespace artwork
