// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "granuloma.h"

#include "blob.h"
#include "finishing.h"
#include "histology.h"
#include "microscope.h"
#include "noise.h"
#include "pointers.h"
#include "random.h"
#include "shaping.h"
#include "stainfield.h"

#include <cmath>
#include <numbers>

namespace artwork {
namespace {

constexpr int W = 100;
constexpr int H = 75;
constexpr double pi = std::numbers::pi;

struct Granuloma {
    Blob necrosis;
    Blob outline;
    Blob giant; // the Langhans cell
};

Granuloma makeGranuloma(Random& rnd)
{
    const Blob necrosis = Blob::make(38, 43, 16, 13, 15, 0.45, rnd);
    const Blob outline = Blob::make(43, 39, 33, 27, 10, 0.07, rnd);
    const Blob giant = Blob::make(62, 26, 8.5, 6.8, -30, 0.10, rnd);
    return {necrosis, outline, giant};
}

void paintTissue(StainField& field, const Granuloma& g)
{
    field.forEach([&](double x, double y, float& h, float& e) {
        e = static_cast<float>(stromaEosin(x, y, 41) * 1.1);
        h = static_cast<float>(0.05 + 0.05 * fbm(x * 0.4, y * 0.4, 42, 2));
        // Epithelioid cells: pale pink cytoplasm with indistinct borders.
        const double inGranuloma = 1.0 - smoothstep(0.9, 1.02, g.outline.polar(x, y).rho);
        blend(e, 0.34 + 0.16 * fbm(x * 0.8, y * 0.8, 43, 3), inGranuloma);
        blend(h, 0.10, inGranuloma);
        // Caseous necrosis: structureless, finely granular, eosinophilic.
        const double inNecrosis = 1.0 - smoothstep(0.92, 1.05, g.necrosis.polar(x, y).rho);
        const double granular = fbm(x * 2.5, y * 2.5, 44, 3);
        const double clumps = smoothstep(0.5, 0.75, fbm(x * 0.6, y * 0.6, 48, 3));
        blend(e, 0.50 + 0.35 * granular + 0.25 * clumps, inNecrosis);
        blend(h, 0.16 + 0.18 * fbm(x * 0.5, y * 0.5, 46, 2), inNecrosis);
        // Langhans cell: a broad field of dense cytoplasm.
        const double inGiant = 1.0 - smoothstep(0.9, 1.05, g.giant.polar(x, y).rho);
        blend(e, 0.58 + 0.15 * fbm(x * 1.8, y * 1.8, 47, 2), inGiant);
        blend(h, 0.12, inGiant);
    });
}

// Nuclear dust in the necrosis, denser towards the border, where the cells are still breaking up.
void addNuclearDust(StainField& field, const Granuloma& g, Random& rnd)
{
    for (int n = 0; n < 90; ++n) {
        const double rho = std::pow(rnd.uniform(), 0.3);
        const QPointF at = g.necrosis.point(rnd.uniform(0, 2 * pi), rho);
        const double r = rnd.uniform(0.25, 0.5);
        nucleus(field, at.x(), at.y(), r, r, 0, 1.3, false, 100u + n);
    }
}

// Epithelioid nuclei: pale, elongated, slipper-shaped, roughly in concentric layers.
void addEpithelioidNuclei(StainField& field, const Granuloma& g, Random& rnd)
{
    for (int n = 0; n < 700; ++n) {
        const double x = rnd.uniform(0, W);
        const double y = rnd.uniform(0, H);
        const double rho = g.outline.polar(x, y).rho;
        const double rn = g.necrosis.polar(x, y).rho;
        if (rho > 0.86 || rn < 1.12 || g.giant.polar(x, y).rho < 1.2)
            continue;
        const double tangent = std::atan2(y - g.necrosis.cy, x - g.necrosis.cx) + pi / 2;
        const double tilt = 0.5 * rnd.bell();
        const double width = rnd.uniform(0.65, 0.85);
        const double length = rnd.uniform(1.7, 2.3);
        nucleus(field, x, y, length, width, tangent + tilt, 1.2, true, 200u + n);
    }
}

// Langhans giant cell: many nuclei in a horseshoe at the periphery.
void addGiantCellNuclei(StainField& field, const Blob& giant, Random& rnd)
{
    for (int n = 0; n < 18; ++n) {
        const double theta = 0.35 * pi + n * 1.3 * pi / 17;
        const QPointF at = giant.point(theta, 0.72 + 0.08 * rnd.bell());
        nucleus(field, at.x(), at.y(), 1.3, 0.75, giant.outwardAngle(theta), 2.2, false, 800u + n);
    }
}

// Lymphocytes: small, round, very dark nuclei, densely packed in the outer rim.
void addLymphocytes(StainField& field, const Granuloma& g, Random& rnd)
{
    for (int n = 0; n < 6000; ++n) {
        const double x = rnd.uniform(-1, W + 1);
        const double y = rnd.uniform(-1, H + 1);
        if (g.giant.polar(x, y).rho < 1.1)
            continue;
        const double rho = g.outline.polar(x, y).rho;
        const double density = std::exp(-std::pow((rho - 1.06) / 0.15, 2.0));
        if (rnd.uniform() > density * 0.9 + 0.02)
            continue;
        const double r = rnd.uniform(0.6, 0.8);
        const double angle = rnd.uniform(0, pi);
        const double flattening = rnd.uniform(0.8, 1.0);
        nucleus(field, x, y, r, r * flattening, angle, 2.2, false, 1000u + n);
    }
}

} // namespace

QImage drawGranuloma(int density)
{
    Random rnd(4004);
    StainField field(W, H, density);
    const Granuloma g = makeGranuloma(rnd);
    paintTissue(field, g);
    addNuclearDust(field, g, rnd);
    addEpithelioidNuclei(field, g, rnd);
    addGiantCellNuclei(field, g.giant, rnd);
    addLymphocytes(field, g, rnd);

    QImage big = field.render(QColor(250, 246, 252));
    applyFieldStop(big, field.samplesPerUnit(), 50, 37.5, 56, 0.15);
    QImage image = reduce(big);
    addGrain(image, 5, 4);
    drawPointers(image, density,
                 {QLineF(QPointF(0, 52), g.necrosis.point(3.0, 0.3)),
                  QLineF(QPointF(99.5, 8), g.giant.point(0.0, 0.1)),
                  QLineF(QPointF(99.5, 62), g.outline.point(0.55, 1.05)),
                  QLineF(QPointF(20, 0), g.outline.point(-2.3, 0.7))},
                 Qt::black);
    return image;
}

} // namespace artwork
