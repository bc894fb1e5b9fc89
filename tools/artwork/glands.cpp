// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "glands.h"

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
#include <vector>

namespace artwork {
namespace {

constexpr int W = 100;
constexpr int H = 75;
constexpr double pi = std::numbers::pi;

struct Gland {
    Blob shape;
    double lumen; // relative radius of the lumen
    int cells;
};

struct Mucosa {
    std::vector<Gland> glands;
    Blob vessel;

    bool covers(double x, double y, double margin) const
    {
        for (const Gland& g : glands)
            if (g.shape.polar(x, y).rho < 1.0 + margin)
                return true;
        return vessel.polar(x, y).rho < 1.0 + margin;
    }
};

Mucosa makeMucosa(Random& rnd)
{
    std::vector<Gland> glands;
    auto addGland = [&](double cx, double cy, double rx, double ry, double deg, double lumen) {
        const Blob b = Blob::make(cx, cy, rx, ry, deg, 0.10, rnd);
        const int cells = static_cast<int>(pi * (rx + ry) / 2.1);
        glands.push_back({b, lumen, cells});
    };
    addGland(28, 27, 19, 12, 18, 0.52);
    addGland(70, 52, 17, 11, -12, 0.48);
    addGland(18, 63, 12, 8, 5, 0.40);
    addGland(92, 22, 11, 13, 70, 0.42);
    const Blob vessel = Blob::make(60, 20, 9, 6.5, -25, 0.04, rnd);
    return {glands, vessel};
}

// A gland by area: the basement membrane, columnar cells with faint membranes between them,
// and the lumen with thin, patchy mucous secretion.
void glandSample(const Gland& g, double x, double y, float& h, float& e)
{
    const Blob::Polar p = g.shape.polar(x, y);
    if (p.rho > 1.15)
        return;
    // Basement membrane: a thin denser band just outside the epithelium.
    const double membrane = smoothstep(1.15, 1.03, p.rho) * smoothstep(0.97, 1.03, p.rho);
    e = static_cast<float>(e + 0.25 * membrane);
    const double inEpithelium = 1.0 - smoothstep(0.97, 1.01, p.rho);
    if (inEpithelium <= 0.0)
        return;
    const double cellPos = (p.theta + pi) / (2.0 * pi) * g.cells +
                           0.25 * (noise(p.rho * 6.0, p.theta * 8.0, 33) - 0.5);
    const double wall = std::abs(cellPos - std::round(cellPos));
    const double cytoplasm =
        0.50 + 0.20 * fbm(x * 1.5, y * 1.5, 34, 2) + 0.15 * (1.0 - smoothstep(0.04, 0.13, wall));
    blend(e, cytoplasm, inEpithelium);
    blend(h, 0.12, inEpithelium);
    // The apical border is a bit denser than the cells.
    const double edge = g.lumen * (1.0 + 0.06 * (noise(p.theta * 5.0, 0.0, 35) - 0.5));
    const double inLumen = 1.0 - smoothstep(edge - 0.03, edge + 0.02, p.rho);
    const double secretion = 0.10 * smoothstep(0.45, 0.8, fbm(x * 0.3, y * 0.3, 36, 3));
    e = static_cast<float>(e + 0.22 * smoothstep(edge - 0.02, edge + 0.02, p.rho) *
                                   (1.0 - smoothstep(edge + 0.02, edge + 0.10, p.rho)));
    blend(e, 0.02 + secretion, inLumen);
    blend(h, 0.01 + 0.3 * secretion, inLumen);
}

// The vessel by area: a muscular wall with circular fibres, then the lumen with plasma.
void vesselSample(const Blob& vessel, double x, double y, float& h, float& e)
{
    const Blob::Polar v = vessel.polar(x, y);
    if (v.rho >= 1.1)
        return;
    const double ring = 1.0 - smoothstep(0.97, 1.05, v.rho);
    const double fibres = fbm(v.theta * 12.0, v.rho * 18.0, 37, 2);
    blend(e, 0.55 + 0.35 * fibres, ring);
    blend(h, 0.10, ring);
    const double inLumen = 1.0 - smoothstep(0.72, 0.76, v.rho);
    blend(e, 0.12 + 0.06 * fbm(x, y, 38, 2), inLumen);
    blend(h, 0.02, inLumen);
}

// Stromal cells: spindle fibroblast nuclei along the fibres, and a few round lymphocytes.
void addStromalCells(StainField& field, const Mucosa& mucosa, Random& rnd)
{
    for (int n = 0; n < 140; ++n) {
        const double x = rnd.uniform(0, W);
        const double y = rnd.uniform(0, H);
        if (mucosa.covers(x, y, 0.12))
            continue;
        if (rnd.uniform() < 0.7) {
            const double dir = 0.6 + 1.6 * (fbm(x * 0.025, y * 0.025, 32, 2) - 0.5);
            const double width = rnd.uniform(0.35, 0.5);
            const double length = rnd.uniform(1.3, 2.0);
            nucleus(field, x, y, length, width, dir, 1.4, false, 40u + n);
        } else {
            const double r = rnd.uniform(0.6, 0.8);
            const double angle = rnd.uniform(0, pi);
            nucleus(field, x, y, r, r * 0.9, angle, 2.0, false, 40u + n);
        }
    }
}

// Epithelial nuclei: elongated, crowded, near the base of each cell, slightly irregular in
// height (pseudostratified), as in a tubular adenocarcinoma.
void addEpithelialNuclei(StainField& field, const Gland& g, Random& rnd)
{
    const double thickness = (1.0 - g.lumen) * (g.shape.rx + g.shape.ry) * 0.5;
    for (int c = 0; c < g.cells; ++c) {
        for (int layer = 0; layer < 2; ++layer) {
            // Some cells show a second, higher nucleus of the crowded neighbour.
            if (layer == 1 && rnd.uniform() > 0.35)
                continue;
            const double theta = -pi + (c + 0.5 + 0.25 * rnd.bell()) * 2.0 * pi / g.cells;
            const double depth =
                mix(g.lumen, 1.0, layer == 0 ? rnd.uniform(0.58, 0.75) : rnd.uniform(0.35, 0.5));
            const QPointF at = g.shape.point(theta, depth);
            const double density = rnd.uniform(1.5, 2.1);
            const double tilt = 0.25 * rnd.bell();
            const double width = rnd.uniform(0.6, 0.85);
            const double length = thickness * rnd.uniform(0.22, 0.32);
            nucleus(field, at.x(), at.y(), length, width, g.shape.outwardAngle(theta) + tilt,
                    density, true, 500u + static_cast<std::uint32_t>(c));
        }
    }
}

// Endothelium and smooth-muscle nuclei of the vessel wall.
void addVesselWallNuclei(StainField& field, const Blob& vessel, Random& rnd)
{
    for (int c = 0; c < 16; ++c) {
        const double theta = c * 2.0 * pi / 16 + rnd.uniform(0, 0.2);
        const QPointF at = vessel.point(theta, rnd.uniform(0.8, 0.92));
        nucleus(field, at.x(), at.y(), 1.3, 0.4, vessel.outwardAngle(theta) + pi / 2, 1.5, false,
                700u + static_cast<std::uint32_t>(c));
    }
}

// Red blood cells filling the vessel: biconcave discs with a paler centre.
void addRedCells(StainField& field, const Blob& vessel, Random& rnd)
{
    for (int n = 0; n < 60; ++n) {
        const double theta = rnd.uniform(0, 2.0 * pi);
        const double rho = 0.66 * std::sqrt(rnd.uniform());
        const QPointF at = vessel.point(theta, rho);
        const double r = rnd.uniform(0.85, 1.05);
        const double angle = rnd.uniform(0, pi);
        const double flattening = rnd.uniform(0.75, 1.0);
        field.ellipse(at.x(), at.y(), r, r * flattening, angle,
                      [&](double cov, double u, double v, float& h, float& e) {
                          const double disc =
                              1.35 - 0.45 * (1.0 - smoothstep(0.1, 0.6, std::hypot(u, v)));
                          blend(e, std::max<double>(e, disc), cov);
                          blend(h, 0.0, cov);
                      });
    }
}

} // namespace

QImage drawGlands(int density)
{
    Random rnd(3003);
    StainField field(W, H, density);
    const Mucosa mucosa = makeMucosa(rnd);

    // Stroma, gland bodies and lumina, all by area; then the cells.
    field.forEach([&](double x, double y, float& h, float& e) {
        e = static_cast<float>(stromaEosin(x, y, 31));
        h = static_cast<float>(0.04 + 0.05 * fbm(x * 0.4, y * 0.4, 32, 2));
        for (const Gland& g : mucosa.glands)
            glandSample(g, x, y, h, e);
        vesselSample(mucosa.vessel, x, y, h, e);
    });
    addStromalCells(field, mucosa, rnd);
    for (const Gland& g : mucosa.glands)
        addEpithelialNuclei(field, g, rnd);
    addVesselWallNuclei(field, mucosa.vessel, rnd);
    addRedCells(field, mucosa.vessel, rnd);

    QImage big = field.render(QColor(252, 247, 250));
    applyFieldStop(big, field.samplesPerUnit(), 50, 37.5, 57, 0.12);
    QImage image = reduce(big);
    addGrain(image, 5, 3);
    const QPointF g1 = mucosa.glands[0].shape.point(0.3, 0.1);
    const QPointF g2 = mucosa.glands[1].shape.point(-1.2, 0.72);
    const QPointF ves = mucosa.vessel.point(0.6, 0.2);
    drawPointers(
        image, density,
        {QLineF(QPointF(0, 10), g1), QLineF(QPointF(99.5, 70), g2), QLineF(QPointF(80, 0), ves)},
        Qt::black);
    return image;
}

} // namespace artwork
