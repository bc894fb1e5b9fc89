// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "kidneyjar.h"

#include "blob.h"
#include "brush.h"
#include "canvas.h"
#include "finishing.h"
#include "jar.h"
#include "noise.h"
#include "random.h"
#include "shaping.h"
#include "tissue.h"

#include <QLinearGradient>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace artwork {
namespace {

constexpr int W = 100;
constexpr int H = 133;

// The cylinder.
constexpr double cx = 50;
constexpr double outer = 34; // half-width of the jar
constexpr double inner = 32.5;
constexpr double ry = 5;   // half-height of the ellipses seen in perspective
constexpr double top = 26; // mouth of the jar, under the lid
constexpr double bottom = 122;
constexpr double level = 33; // fluid surface

QPainterPath jarBody()
{
    QPainterPath body;
    body.moveTo(cx - outer, top);
    body.lineTo(cx - outer, bottom);
    body.arcTo(QRectF(cx - outer, bottom - ry, 2 * outer, 2 * ry), 180, 180);
    body.lineTo(cx + outer, top);
    body.arcTo(QRectF(cx - outer, top - ry, 2 * outer, 2 * ry), 0, 180);
    body.closeSubpath();
    return body;
}

QPainterPath fluidBody()
{
    QPainterPath fluid;
    fluid.moveTo(cx - inner, level);
    fluid.lineTo(cx - inner, bottom - 3);
    fluid.arcTo(QRectF(cx - inner, bottom - 3 - ry, 2 * inner, 2 * ry), 180, 180);
    fluid.lineTo(cx + inner, level);
    fluid.arcTo(QRectF(cx - inner, level - ry, 2 * inner, 2 * ry), 0, 180);
    fluid.closeSubpath();
    return fluid;
}

struct Pyramid {
    double angle;     // direction from the sinus centre
    double halfWidth; // angular half-width at the base
};

// The kidney, cut lengthwise: cortex, medullary pyramids, and the sinus with fat and the
// pelvis, which leaves through the hilum as the ureter.
struct Kidney {
    Blob outline;
    Blob sinus;
    Blob shadow; // the specimen's own shadow on the back wall
    std::vector<Pyramid> pyramids;
    Blob pelvis; // opened, in the sinus
    QPointF ureterTop;
    QPointF ureterEnd; // the stump hanging from the hilum
};

Kidney makeKidney(Random& rnd)
{
    Blob outline = Blob::make(47, 76, 20, 31, 8, 0.03, rnd);
    outline.notchAngle = 0.0;
    outline.notchDepth = 0.42;
    outline.notchWidth = 0.45;
    const Blob sinus = Blob::make(55, 76, 8.5, 16, 8, 0.10, rnd);
    Blob shadow = outline;
    shadow.cx += 2.5;
    shadow.cy += 2;
    std::vector<Pyramid> pyramids;
    for (double a = 1.2; a <= 5.1; a += 0.56 + rnd.uniform(-0.08, 0.08))
        pyramids.push_back({a, rnd.uniform(0.3, 0.36)});
    const Blob pelvis = Blob::make(56, 77, 3.2, 9.5, 14, 0.2, rnd);
    return {outline, sinus, shadow, pyramids, pelvis, {58, 83}, {65, 103}};
}

constexpr Rgb cortex{0.76, 0.64, 0.58};
constexpr Rgb medulla{0.50, 0.31, 0.30};
constexpr Rgb fat{0.94, 0.9, 0.74};
constexpr Rgb lining{0.9, 0.88, 0.84};

// Distance from p to the segment ab; `along` receives the position of the nearest point on it.
double segmentDistance(QPointF p, QPointF a, QPointF b, double& along)
{
    const QPointF ab = b - a;
    along = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
    const QPointF d = p - (a + along * ab);
    return std::hypot(d.x(), d.y());
}

// Where a sample lies among the parts that make the specimen's outline.
struct KidneySample {
    double rho;        // in the kidney's outline
    double pelvisRho;  // in the pelvis
    double fromUreter; // from the ureter's axis, relative to its radius
    double inKidney, inPelvis, inUreter;
};

KidneySample sampleKidney(const Kidney& kidney, double x, double y)
{
    KidneySample s{};
    s.rho = kidney.outline.polar(x, y).rho;
    double along = 0.0;
    const double ureterDistance =
        segmentDistance(QPointF(x, y), kidney.ureterTop, kidney.ureterEnd, along);
    s.fromUreter = ureterDistance / (2.8 - 0.6 * along); // tapers downwards
    s.inKidney = 1.0 - smoothstep(0.985, 1.01, s.rho);
    s.inUreter = 1.0 - smoothstep(0.9, 1.05, s.fromUreter);
    s.pelvisRho = kidney.pelvis.polar(x, y).rho;
    s.inPelvis = 1.0 - smoothstep(0.9, 1.1, s.pelvisRho);
    return s;
}

// The medullary pyramids over the cortex: rounded apices at the sinus, flaring towards a
// slightly ragged base under the cortex, with radial stripes.
Rgb withPyramids(const Kidney& kidney, double x, double y, double rho, double sinusRho, Rgb c)
{
    // t runs from 0 at the sinus to 1 under the cortex.
    const double phi = std::atan2(y - kidney.sinus.cy, x - kidney.sinus.cx);
    const double fromSinus = std::max(0.0, sinusRho - 1.0);
    const double toCortex = std::max(0.0, 0.8 - rho);
    const double t = fromSinus / std::max(1e-6, fromSinus + toCortex * 2.2);
    for (const Pyramid& py : kidney.pyramids) {
        const double off = std::abs(std::remainder(phi - py.angle, 2.0 * std::numbers::pi));
        const double width = py.halfWidth * std::sqrt(std::max(0.0, (t - 0.04) / 0.96));
        const double base = 0.93 + 0.06 * (noise(phi * 12.0, 0.0, 18) - 0.5);
        const double inside = (1.0 - smoothstep(width - 0.03, width + 0.02, off)) *
                              (1.0 - smoothstep(base - 0.05, base, t)) *
                              (toCortex > 0.0 ? 1.0 : 0.0);
        if (inside <= 0.0)
            continue;
        const double stripes = 0.5 + 0.5 * std::sin(phi * 170.0 + 3.0 * noise(x, y, 12));
        const Rgb shade = lerp(medulla * 1.3, medulla, smoothstep(0.2, 0.8, t));
        c = lerp(c, tissue(shade, x, y, 13, 0.15, 0.08) * (0.88 + 0.16 * stripes), inside);
    }
    return c;
}

// The sinus fat in lobules, the pelvis (a whitish lining around the opened, greyish lumen) and,
// in front of the kidney, the ureter: a round tube shaded across its width.
Rgb withSinus(const KidneySample& s, double x, double y, double sinusRho, Rgb c)
{
    const double inSinus = 1.0 - smoothstep(0.92, 1.06, sinusRho);
    const double lobules = smoothstep(0.35, 0.6, fbm(x * 0.7, y * 0.7, 15, 3));
    c = lerp(c, tissue(fat, x, y, 15, 0.1, 0.08) * (0.88 + 0.14 * lobules), inSinus);
    const Rgb wall = lerp(tissue(lining, x, y, 16, 0.06, 0.05), Rgb{0.52, 0.48, 0.45},
                          1.0 - smoothstep(0.5, 0.7, s.pelvisRho));
    c = lerp(c, wall, s.inPelvis);
    const Rgb tube =
        tissue(lining, x, y, 19, 0.05, 0.05) * (1.0 - 0.45 * s.fromUreter * s.fromUreter);
    return lerp(c, tube, s.inUreter);
}

// The capsule bends away from the light at the edge; light comes from the upper left.
Rgb lit(const Kidney& kidney, const KidneySample& s, double x, double y, Rgb c)
{
    const double open = 1.0 - std::max(s.inUreter, s.inPelvis);
    const double rim = smoothstep(0.8, 1.0, s.rho) * open;
    const double light = 1.0 - 0.004 * (x - kidney.outline.cx) - 0.003 * (y - kidney.outline.cy);
    c = c * (light * (1.0 - 0.3 * rim * rim));
    return lerp(c, Rgb{0.9, 0.86, 0.8}, 0.5 * smoothstep(0.95, 0.985, s.rho) * open);
}

Rgb kidneySurface(const Kidney& kidney, double x, double y, double& alpha)
{
    const KidneySample s = sampleKidney(kidney, x, y);
    alpha = std::max({s.inKidney, s.inUreter, s.inPelvis});
    if (alpha <= 0.0)
        return Rgb{};
    const double sinusRho = kidney.sinus.polar(x, y).rho;
    Rgb c = tissue(cortex, x, y, 11, 0.14, 0.06);
    c = withPyramids(kidney, x, y, s.rho, sinusRho, c);
    c = withSinus(s, x, y, sinusRho, c);
    return lit(kidney, s, x, y, c);
}

void paintKidney(Canvas& canvas, const Kidney& kidney)
{
    const QRectF area(20, 40, 60, 80);
    canvas.paintPixels(area, [&](double x, double y, double& alpha) {
        const double s = kidney.shadow.polar(x, y).rho;
        alpha = 0.35 * (1.0 - smoothstep(0.85, 1.12, s));
        return Rgb{0.15, 0.15, 0.1};
    });
    canvas.paintPixels(area, [&](double x, double y, double& alpha) {
        return kidneySurface(kidney, x, y, alpha);
    });
}

// The lid: a dark, slightly glossy cap a little wider than the jar.
void paintLid(Brush& p)
{
    constexpr double lidHalf = 36;
    constexpr double lidTop = 16;
    constexpr double lidBottom = 24;
    QPainterPath side;
    side.moveTo(cx - lidHalf, lidTop);
    side.lineTo(cx - lidHalf, lidBottom);
    side.arcTo(QRectF(cx - lidHalf, lidBottom - ry, 2 * lidHalf, 2 * ry), 180, 180);
    side.lineTo(cx + lidHalf, lidTop);
    side.closeSubpath();
    QLinearGradient sheen(cx - lidHalf, 0, cx + lidHalf, 0);
    sheen.setColorAt(0.0, QColor(18, 18, 20));
    sheen.setColorAt(0.22, QColor(92, 92, 96));
    sheen.setColorAt(0.3, QColor(40, 40, 44));
    sheen.setColorAt(0.8, QColor(28, 28, 31));
    sheen.setColorAt(0.9, QColor(60, 60, 64));
    sheen.setColorAt(1.0, QColor(15, 15, 17));
    p.fillPath(side, sheen);
    QLinearGradient face(0, lidTop - ry, 0, lidTop + ry);
    face.setColorAt(0.0, QColor(70, 70, 75));
    face.setColorAt(1.0, QColor(38, 38, 42));
    p.setBrush(face);
    p.drawEllipse(QRectF(cx - lidHalf, lidTop - ry, 2 * lidHalf, 2 * ry));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 150, 155), 0.5));
    p.drawArc(QRectF(cx - lidHalf, lidTop - ry, 2 * lidHalf, 2 * ry), 200 * 16, 140 * 16);
    p.setPen(QPen(QColor(120, 120, 125), 0.4));
    p.drawArc(QRectF(cx - lidHalf, lidBottom - ry, 2 * lidHalf, 2 * ry), 200 * 16, 140 * 16);
}

// Thick glass bottom: green-grey, with a bright edge along its front.
void paintGlassBottom(Brush& p)
{
    QPainterPath base;
    base.moveTo(cx - outer, bottom - 3);
    base.arcTo(QRectF(cx - outer, bottom - 3 - ry, 2 * outer, 2 * ry), 180, 180);
    base.lineTo(cx + outer, bottom);
    base.arcTo(QRectF(cx - outer, bottom - ry, 2 * outer, 2 * ry), 0, -180);
    base.closeSubpath();
    p.fillPath(base, QColor(150, 175, 160, 120));
    p.setPen(QPen(QColor(255, 255, 255, 150), 0.6));
    p.drawArc(QRectF(cx - outer + 1, bottom - ry - 0.6, 2 * outer - 2, 2 * ry), 190 * 16, 160 * 16);
}

// The front of the jar over the specimen: the glass, the meniscus, reflections and the lid.
void paintFront(Canvas& canvas, const QPainterPath& body)
{
    Brush p(canvas);
    glassEdges(p, body, cx - outer, cx + outer, 120);
    paintGlassBottom(p);
    // Fluid surface: a bright front edge of the meniscus, the back edge fainter.
    p.setPen(QPen(QColor(255, 255, 240, 170), 0.7));
    p.drawArc(QRectF(cx - inner, level - ry, 2 * inner, 2 * ry), 180 * 16, 180 * 16);
    p.setPen(QPen(QColor(255, 255, 240, 80), 0.5));
    p.drawArc(QRectF(cx - inner, level - ry, 2 * inner, 2 * ry), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    // Reflections of a window on the left, and a fainter one on the right.
    highlight(p, cx - outer + 8, 6, top + 2, bottom - 2, 200);
    highlight(p, cx - outer + 13.5, 1.8, top + 8, bottom - 8, 120);
    highlight(p, cx - outer + 2.2, 1.5, top, bottom, 150);
    highlight(p, cx + outer - 7, 4, top + 4, bottom - 4, 70);
    highlight(p, cx + outer - 2, 1.2, top, bottom, 110);
    // Mouth of the jar below the lid.
    p.setPen(QPen(QColor(255, 255, 255, 110), 0.6));
    p.drawArc(QRectF(cx - outer, top - ry, 2 * outer, 2 * ry), 180 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    paintLid(p);
}

} // namespace

QImage drawKidneyJar(int density)
{
    Random rnd(1001);
    Canvas canvas(W, H, density);
    paintBackdrop(canvas, W, H, QPointF(50, 70), QRectF(10, 118, 84, 12));
    const QPainterPath body = jarBody();
    paintBackWall(canvas, body);
    paintKidney(canvas, makeKidney(rnd));
    paintFluid(canvas, fluidBody(),
               QRectF(cx - inner, level - ry, 2 * inner, bottom - level + 2 * ry));
    paintFront(canvas, body);
    QImage image = reduce(canvas.image());
    addGrain(image, 4, 1);
    return image;
}

} // namespace artwork
