// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "lungjar.h"

#include "blob.h"
#include "brush.h"
#include "canvas.h"
#include "finishing.h"
#include "jar.h"
#include "noise.h"
#include "outline.h"
#include "random.h"
#include "shaping.h"
#include "tissue.h"

#include <QLinearGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace artwork {
namespace {

constexpr int W = 100;
constexpr int H = 75;

const QRectF front(13, 14, 74, 55); // the front pane
constexpr double level = 19;        // fluid surface
constexpr double baseTop = 65.5;    // top of the thick glass bottom

struct Tube {
    QPointF at;
    double r;
    bool bronchus; // bronchi have a whitish cartilage wall, vessels a thin wall and blood
};

// The slice: a lung cut in the frontal plane, with the apex up, the hilum on the left, a
// concave base over the diaphragm, and a grey-white tumour around the main bronchus.
struct Lung {
    Outline outline;
    Blob tumour;
    std::vector<Tube> tubes; // cut bronchi and vessels
};

Lung makeLung(Random& rnd)
{
    const Outline outline({{51, 22},
                           {59, 26},
                           {65.5, 35},
                           {69, 47},
                           {70, 58},
                           {67, 63.5},
                           {58, 60.5},
                           {49, 59.5},
                           {40, 61.5},
                           {33.5, 63},
                           {32.5, 56},
                           {35.5, 49},
                           {34, 43},
                           {36, 36},
                           {40, 28},
                           {45, 23.5}});
    const Blob tumour = Blob::make(43, 42, 8, 7.5, 30, 0.35, rnd);
    return {outline,
            tumour,
            {
                {{37.5, 43.5}, 2.3, true},
                {{44, 36}, 1.4, true},
                {{45, 49}, 1.3, true},
                {{51, 30}, 0.9, true},
                {{55, 52}, 0.9, true},
                {{42, 54}, 1.5, false},
                {{48, 40}, 1.0, false},
                {{58, 40}, 0.7, false},
                {{36, 48}, 1.6, false},
                {{53, 58}, 0.7, true},
                {{60, 31}, 0.6, false},
            }};
}

// Spongy cut surface: fine pores, lobules outlined by septa, coal pigment gathered in the septa
// and around small airways in black flecks, and an oblique fissure between the lobes. `edge` is
// the depth inside the outline.
Rgb parenchyma(double x, double y, double edge)
{
    const double pore = hashUnit(static_cast<int>(x * kGrainCellsPerUnit),
                                 static_cast<int>(y * kGrainCellsPerUnit), 21);
    Rgb c = tissue(Rgb{0.7, 0.6, 0.62}, x, y, 22, 0.3, 0.0) * (pore < 0.3 ? 0.75 : 1.0);
    const double septum = 1.0 - smoothstep(0.1, 0.35, cellBorder(x, y, 4.5, 23));
    c = c * (1.0 - 0.18 * septum);
    const double blotch = smoothstep(0.5, 0.64, fbm(x * 0.45, y * 0.45, 24, 3));
    const double flecks = smoothstep(0.7, 0.78, fbm(x * 1.3, y * 1.3, 29, 2));
    c = lerp(c, Rgb{0.16, 0.15, 0.16},
             std::min(1.0, 0.9 * blotch * (0.25 + 0.75 * septum) + 0.8 * flecks));
    c = lerp(c, Rgb{0.2, 0.2, 0.22}, pore > 0.98 ? 0.8 : 0.0);
    const double fissure =
        std::abs((y - 24) - (x - 40) * 1.25 - 4.0 * (noise(x * 0.2, 0, 25) - 0.5));
    return c * (1.0 - 0.45 * (1.0 - smoothstep(0.2, 0.7, fissure)) * smoothstep(1.0, 4.0, edge));
}

// Tumour: dense grey-white tissue with an irregular, infiltrating border.
Rgb withTumour(const Blob& tumour, double x, double y, Rgb c)
{
    const Blob::Polar tp = tumour.polar(x, y);
    const double ragged = tp.rho - 0.5 * (fbm(tp.theta * 5.0 + 9.0, tp.rho * 3.0, 26, 3) - 0.5);
    const double inTumour = 1.0 - smoothstep(0.92, 1.02, ragged);
    const double bands = fbm(x * 0.7, y * 0.7, 28, 3);
    const Rgb tumourColour = tissue(Rgb{0.88, 0.86, 0.82}, x, y, 27, 0.1, 0.06) *
                             (0.86 + 0.2 * smoothstep(0.3, 0.7, bands));
    return lerp(c, tumourColour, inTumour);
}

Rgb withTubes(const std::vector<Tube>& tubes, double x, double y, Rgb c)
{
    for (const Tube& t : tubes) {
        const double d = std::hypot(x - t.at.x(), y - t.at.y()) / t.r;
        if (d > 1.2)
            continue;
        const double in = 1.0 - smoothstep(0.9, 1.05, d);
        const Rgb wall = t.bronchus ? Rgb{0.95, 0.93, 0.88} : Rgb{0.7, 0.55, 0.5};
        const Rgb lumen = t.bronchus ? Rgb{0.42, 0.36, 0.34} : Rgb{0.42, 0.2, 0.18};
        const double inLumen = 1.0 - smoothstep(t.bronchus ? 0.5 : 0.7, t.bronchus ? 0.65 : 0.8, d);
        c = lerp(c, lerp(wall, lumen, inLumen), in);
    }
    return c;
}

// Pleura: a smooth grey edge rounding away from the light.
Rgb withPleura(double x, double y, double edge, Rgb c)
{
    const double rim = smoothstep(4.0, 0.0, edge);
    const double light = 1.0 - 0.004 * (x - 50) - 0.004 * (y - 43);
    c = c * (light * (1.0 - 0.28 * rim * rim));
    return lerp(c, Rgb{0.82, 0.8, 0.8}, 0.45 * smoothstep(0.9, 0.3, edge));
}

void paintLung(Canvas& canvas, const Lung& lung)
{
    const QRectF area(25, 15, 52, 52);
    canvas.paintPixels(area, [&](double x, double y, double& alpha) {
        alpha =
            0.35 * (1.0 - smoothstep(-2.0, 1.5, lung.outline.distance(QPointF(x - 2, y - 1.5))));
        return Rgb{0.15, 0.15, 0.1};
    });
    canvas.paintPixels(area, [&](double x, double y, double& alpha) {
        const double edge = -lung.outline.distance(QPointF(x, y));
        alpha = smoothstep(-0.15, 0.15, edge);
        if (alpha <= 0.0)
            return Rgb{};
        Rgb c = parenchyma(x, y, edge);
        c = withTumour(lung.tumour, x, y, c);
        c = withTubes(lung.tubes, x, y, c);
        return withPleura(x, y, edge, c);
    });
}

// The lid: a dark slab whose top face shows as a thin lighter strip.
void paintLid(Brush& p)
{
    const QRectF lid(front.left() - 1.5, front.top() - 6, front.width() + 3, 6);
    QLinearGradient sheen(lid.left(), 0, lid.right(), 0);
    sheen.setColorAt(0.0, QColor(18, 18, 20));
    sheen.setColorAt(0.15, QColor(88, 88, 92));
    sheen.setColorAt(0.22, QColor(40, 40, 44));
    sheen.setColorAt(0.85, QColor(28, 28, 31));
    sheen.setColorAt(0.93, QColor(58, 58, 62));
    sheen.setColorAt(1.0, QColor(15, 15, 17));
    p.fillRect(QRectF(lid.left(), lid.top() + 2, lid.width(), lid.height() - 2), sheen);
    QLinearGradient face(0, lid.top(), 0, lid.top() + 2);
    face.setColorAt(0.0, QColor(62, 62, 67));
    face.setColorAt(1.0, QColor(44, 44, 48));
    QPainterPath topFace;
    topFace.moveTo(lid.left() + 1.5, lid.top());
    topFace.lineTo(lid.right() - 1.5, lid.top());
    topFace.lineTo(lid.right(), lid.top() + 2);
    topFace.lineTo(lid.left(), lid.top() + 2);
    topFace.closeSubpath();
    p.fillPath(topFace, face);
    p.setPen(QPen(QColor(140, 140, 145), 0.4));
    p.drawLine(QPointF(lid.left() + 0.3, lid.top() + 2.1),
               QPointF(lid.right() - 0.3, lid.top() + 2.1));
}

// Thick glass bottom and the edges of the panes seen end-on.
void paintPaneEdges(Brush& p)
{
    p.fillRect(QRectF(front.left() + 0.5, baseTop, front.width() - 1, front.bottom() - baseTop),
               QColor(150, 178, 162, 130));
    p.fillRect(QRectF(front.left(), front.top(), 1.6, front.height()), QColor(120, 150, 135, 150));
    p.fillRect(QRectF(front.right() - 1.6, front.top(), 1.6, front.height()),
               QColor(120, 150, 135, 150));
    p.setPen(QPen(QColor(255, 255, 255, 150), 0.5));
    p.drawLine(QPointF(front.left() + 2, baseTop + 0.4), QPointF(front.right() - 2, baseTop + 0.4));
    p.drawLine(QPointF(front.left() + 2, front.bottom() - 0.5),
               QPointF(front.right() - 2, front.bottom() - 0.5));
}

// The front of the jar over the specimen: the glass, the fluid surface, reflections and the lid.
void paintFront(Canvas& canvas, const QPainterPath& body)
{
    Brush p(canvas);
    glassEdges(p, body, front.left(), front.right(), 110);
    paintPaneEdges(p);
    // The fluid surface seen nearly edge-on: a bright line with a darker band under it.
    p.setPen(QPen(QColor(255, 255, 235, 190), 0.6));
    p.drawLine(QPointF(front.left() + 1.5, level), QPointF(front.right() - 1.5, level));
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(front.left() + 1.5, level + 0.3, front.width() - 3, 1.2),
               QColor(90, 70, 20, 60));
    // Window reflections.
    highlight(p, front.left() + 7, 5, front.top() + 1, front.bottom() - 1, 190);
    highlight(p, front.left() + 11.5, 1.5, front.top() + 3, front.bottom() - 3, 110);
    highlight(p, front.left() + 2.4, 1.2, front.top(), front.bottom(), 140);
    highlight(p, front.right() - 6, 3.5, front.top() + 2, front.bottom() - 2, 70);
    highlight(p, front.right() - 2.2, 1.0, front.top(), front.bottom(), 110);
    paintLid(p);
}

} // namespace

QImage drawLungJar(int density)
{
    Random rnd(2002);
    Canvas canvas(W, H, density);
    paintBackdrop(canvas, W, H, QPointF(50, 38), QRectF(6, 64, 90, 9));
    QPainterPath body;
    body.addRoundedRect(front, 1.5, 1.5);
    QPainterPath fluid;
    fluid.addRect(QRectF(front.left() + 1.5, level, front.width() - 3, baseTop - level));
    paintBackWall(canvas, body);
    paintLung(canvas, makeLung(rnd));
    paintFluid(canvas, fluid, fluid.boundingRect());
    paintFront(canvas, body);
    QImage image = reduce(canvas.image());
    addGrain(image, 4, 2);
    return image;
}

} // namespace artwork
