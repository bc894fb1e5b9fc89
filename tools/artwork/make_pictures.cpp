// make-pictures OUTDIR
//
// Draws the four illustration pictures of the dictionary and writes them as baseline JPEG files
// OUTDIR/picture1.jpg ... picture4.jpg: two gross specimens in museum jars and two stained
// microscope fields. Every random choice comes from fixed seeds, so reruns reproduce the same
// pictures.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

// Everything is drawn at this multiple of the final size and then reduced: the reduction
// antialiases the fine texture and the shape edges far better than drawing at the final size.
constexpr int kSuper = 4;

// ---------------------------------------------------------------------------------------------
// Deterministic randomness. The std distributions are implementation-defined, so a hand-made
// generator keeps the pictures identical across standard libraries.

// Values are drawn one per statement: the order in which function arguments are evaluated
// differs between compilers, and with it the pictures would.
class Random {
public:
    explicit Random(std::uint64_t seed)
        : state_(seed)
    {
    }

    std::uint64_t next()
    {
        // splitmix64
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform(double lo = 0.0, double hi = 1.0)
    {
        return lo + (hi - lo) * static_cast<double>(next() >> 11) * 0x1.0p-53;
    }
    // Sum of uniforms: a bell-shaped value in [-1, 1] without transcendental functions.
    double bell() { return (uniform() + uniform() + uniform()) / 1.5 - 1.0; }

private:
    std::uint64_t state_;
};

std::uint32_t hash3(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x27D4EB2Du ^ static_cast<std::uint32_t>(x) * 0x85EBCA6Bu ^
                      static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

double hashUnit(int x, int y, std::uint32_t seed)
{
    return hash3(x, y, seed) / 4294967296.0;
}

double smooth(double t)
{
    return t * t * (3.0 - 2.0 * t);
}

double smoothstep(double edge0, double edge1, double x)
{
    return smooth(std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0));
}

double mix(double a, double b, double t)
{
    return a + (b - a) * t;
}

// Value noise in [0, 1] with a lattice spacing of one unit.
double noise(double x, double y, std::uint32_t seed)
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double a = hashUnit(ix, iy, seed);
    const double b = hashUnit(ix + 1, iy, seed);
    const double c = hashUnit(ix, iy + 1, seed);
    const double d = hashUnit(ix + 1, iy + 1, seed);
    return mix(mix(a, b, tx), mix(c, d, tx), ty);
}

// Fractal noise in about [0, 1]: octaves of value noise, each twice as fine and half as strong.
double fbm(double x, double y, std::uint32_t seed, int octaves = 4)
{
    double sum = 0.0;
    double amplitude = 0.5;
    double norm = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * noise(x, y, seed + static_cast<std::uint32_t>(i) * 101u);
        norm += amplitude;
        x *= 2.03;
        y *= 2.03;
        amplitude *= 0.5;
    }
    return sum / norm;
}

// A closed blob: an ellipse whose radius wobbles with angle. Used for glands, vessels, nodules.
struct Blob {
    double cx, cy;    // centre, final-picture pixels
    double rx, ry;    // radii
    double angle;     // rotation, radians
    double wobble[4]; // relative radius change of harmonics 2..5
    double phase[4];
    double notchAngle = 0.0; // an indentation, such as the hilum of a kidney
    double notchDepth = 0.0;
    double notchWidth = 1.0;

    static Blob make(double cx, double cy, double rx, double ry, double angleDeg, double roughness,
                     Random& rnd)
    {
        Blob b{cx, cy, rx, ry, angleDeg * kPi / 180.0, {}, {}};
        for (int k = 0; k < 4; ++k) {
            b.wobble[k] = roughness * rnd.uniform(0.3, 1.0) / (k + 1);
            b.phase[k] = rnd.uniform(0.0, 2.0 * kPi);
        }
        return b;
    }

    double radiusScale(double theta) const
    {
        double s = 1.0;
        for (int k = 0; k < 4; ++k)
            s += wobble[k] * std::sin((k + 2) * theta + phase[k]);
        const double off = std::remainder(theta - notchAngle, 2.0 * kPi) / notchWidth;
        return s * (1.0 - notchDepth * std::exp(-off * off));
    }

    struct Polar {
        double rho;   // 0 at the centre, 1 on the outline
        double theta; // angle in the blob's own frame
    };

    Polar polar(double x, double y) const
    {
        const double dx = x - cx;
        const double dy = y - cy;
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        const double u = (dx * c + dy * s) / rx;
        const double v = (-dx * s + dy * c) / ry;
        const double theta = std::atan2(v, u);
        return {std::hypot(u, v) / radiusScale(theta), theta};
    }

    QPointF point(double theta, double rho) const
    {
        const double r = rho * radiusScale(theta);
        const double u = r * std::cos(theta) * rx;
        const double v = r * std::sin(theta) * ry;
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        return {cx + u * c - v * s, cy + u * s + v * c};
    }

    // Direction of the outward normal, approximately (radial direction in picture space).
    double outwardAngle(double theta) const
    {
        const QPointF p = point(theta, 1.0);
        return std::atan2(p.y() - cy, p.x() - cx);
    }
};

// ---------------------------------------------------------------------------------------------
// Stained sections. The tissue is described by two dye densities per pixel, haematoxylin (nuclei,
// purple-blue) and eosin (cytoplasm and fibres, pink); the colour follows from the Beer-Lambert
// law with the usual optical densities of the two dyes, which gives believable H&E hues and
// mixtures without hand-picking colours.

class StainField {
public:
    StainField(int width, int height)
        : w_(width * kSuper)
        , h_(height * kSuper)
        , hema_(w_ * h_, 0.0f)
        , eosin_(w_ * h_, 0.0f)
    {
    }

    // Calls f(x, y, hema, eosin) for every sample, with x and y in final-picture pixels.
    void forEach(const std::function<void(double, double, float&, float&)>& f)
    {
        for (int j = 0; j < h_; ++j)
            for (int i = 0; i < w_; ++i)
                f((i + 0.5) / kSuper, (j + 0.5) / kSuper, hema_[j * w_ + i], eosin_[j * w_ + i]);
    }

    // Soft-edged ellipse; f(coverage, u, v, hema, eosin) gets the local normalised coordinates
    // (u along the long axis, |(u, v)| = 1 on the outline) and blends the sample itself.
    void ellipse(double cx, double cy, double rx, double ry, double angle,
                 const std::function<void(double, double, double, float&, float&)>& f)
    {
        const double reach = std::max(rx, ry) + 1.0;
        const int i0 = std::max(0, static_cast<int>((cx - reach) * kSuper));
        const int i1 = std::min(w_ - 1, static_cast<int>((cx + reach) * kSuper));
        const int j0 = std::max(0, static_cast<int>((cy - reach) * kSuper));
        const int j1 = std::min(h_ - 1, static_cast<int>((cy + reach) * kSuper));
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        // Half a sample of softness keeps the reduced edge smooth.
        const double soft = 0.6 / (kSuper * std::min(rx, ry));
        for (int j = j0; j <= j1; ++j) {
            for (int i = i0; i <= i1; ++i) {
                const double dx = (i + 0.5) / kSuper - cx;
                const double dy = (j + 0.5) / kSuper - cy;
                const double u = (dx * c + dy * s) / rx;
                const double v = (-dx * s + dy * c) / ry;
                const double r = std::hypot(u, v);
                const double coverage = 1.0 - smoothstep(1.0 - soft, 1.0 + soft, r);
                if (coverage > 0.0)
                    f(coverage, u, v, hema_[j * w_ + i], eosin_[j * w_ + i]);
            }
        }
    }

    // The bright-field image of the section; `light` tints the lamp.
    QImage render(QColor light) const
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

private:
    int w_, h_;
    std::vector<float> hema_, eosin_;
};

// Blends a density towards a target by the given coverage.
void blend(float& value, double target, double coverage)
{
    value = static_cast<float>(mix(value, target, coverage));
}

// A nucleus: dense, granular chromatin; `vesicular` nuclei are pale with a dark rim and a
// nucleolus, as in epithelioid and tumour cells.
void nucleus(StainField& field, double cx, double cy, double rx, double ry, double angle,
             double density, bool vesicular, std::uint32_t seed)
{
    field.ellipse(cx, cy, rx, ry, angle, [&](double cov, double u, double v, float& h, float& e) {
        const double r = std::hypot(u, v);
        const double grain = fbm(u * 3.0 + cx * 7.0, v * 3.0 + cy * 7.0, seed, 2);
        double d = density * (0.75 + 0.5 * grain);
        if (vesicular) {
            d *= 0.45 + 0.75 * smoothstep(0.55, 0.95, r);
            const double nucleolus = 1.0 - smoothstep(0.12, 0.3, std::hypot(u - 0.15, v + 0.1));
            d += density * 0.8 * nucleolus;
        }
        h = static_cast<float>(h * (1.0 - cov) + std::max<double>(h, d) * cov);
        e = static_cast<float>(e + 0.1 * cov);
    });
}

// Dims the picture outside the round field of the microscope and shades its rim.
void applyFieldStop(QImage& image, double cx, double cy, double radius, double vignette)
{
    for (int j = 0; j < image.height(); ++j) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(j));
        for (int i = 0; i < image.width(); ++i) {
            const double x = (i + 0.5) / kSuper;
            const double y = (j + 0.5) / kSuper;
            const double r = std::hypot(x - cx, y - cy) / radius;
            const double inside = 1.0 - smoothstep(0.985, 1.015, r);
            const double shade = inside * (1.0 - vignette * r * r);
            const QRgb c = line[i];
            auto channel = [&](int v) {
                return static_cast<int>(v * shade + 6.0 * (1.0 - inside));
            };
            line[i] = qRgb(channel(qRed(c)), channel(qGreen(c)), channel(qBlue(c)));
        }
    }
}

// Fine sensor-like grain at the final size, so flat areas do not look computer-drawn.
void addGrain(QImage& image, double amount, std::uint32_t seed)
{
    for (int j = 0; j < image.height(); ++j) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(j));
        for (int i = 0; i < image.width(); ++i) {
            const int n = static_cast<int>(std::lround((hashUnit(i, j, seed) - 0.5) * amount));
            const QRgb c = line[i];
            line[i] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                           std::clamp(qBlue(c) + n, 0, 255));
        }
    }
}

QImage reduce(const QImage& big)
{
    return big.scaled(big.width() / kSuper, big.height() / kSuper, Qt::IgnoreAspectRatio,
                      Qt::SmoothTransformation);
}

// Atlas-style pointer lines: thin lines from the margin to the structures they designate.
void drawPointers(QImage& image, const std::vector<QLineF>& lines, QColor colour)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(colour, 0.9, Qt::SolidLine, Qt::FlatCap));
    for (const QLineF& l : lines)
        p.drawLine(l);
}

// Loose fibrous connective tissue: wavy eosinophilic fibres with pale clefts between them.
double stromaEosin(double x, double y, std::uint32_t seed)
{
    // Fibre direction drifts slowly across the field.
    const double dir = 0.6 + 2.0 * (fbm(x * 0.03, y * 0.03, seed + 1, 2) - 0.5);
    const double c = std::cos(dir);
    const double s = std::sin(dir);
    const double along = x * c + y * s;
    const double across = -x * s + y * c;
    const double warp = 1.5 * fbm(along * 0.08, across * 0.08, seed + 2, 2);
    const double fibre = fbm(along * 0.25, (across + warp) * 1.6, seed + 3, 3);
    const double cleft = smoothstep(0.22, 0.36, fbm(along * 0.09, across * 0.45, seed + 4, 3));
    return (0.30 + 0.50 * fibre) * (0.35 + 0.65 * cleft);
}

// ---------------------------------------------------------------------------------------------
// Picture 3: glandular mucosa (tubular adenocarcinoma-like glands) with a congested vessel.

QImage drawGlands()
{
    constexpr int W = 100;
    constexpr int H = 75;
    Random rnd(3003);
    StainField field(W, H);

    struct Gland {
        Blob shape;
        double lumen; // relative radius of the lumen
        int cells;
    };
    std::vector<Gland> glands;
    auto addGland = [&](double cx, double cy, double rx, double ry, double deg, double lumen) {
        const Blob b = Blob::make(cx, cy, rx, ry, deg, 0.10, rnd);
        const int cells = static_cast<int>(kPi * (rx + ry) / 2.1);
        glands.push_back({b, lumen, cells});
    };
    addGland(28, 27, 19, 12, 18, 0.52);
    addGland(70, 52, 17, 11, -12, 0.48);
    addGland(18, 63, 12, 8, 5, 0.40);
    addGland(92, 22, 11, 13, 70, 0.42);
    const Blob vessel = Blob::make(60, 20, 9, 6.5, -25, 0.04, rnd);

    // Stroma, gland bodies and lumina, all by area.
    field.forEach([&](double x, double y, float& h, float& e) {
        e = static_cast<float>(stromaEosin(x, y, 31));
        h = static_cast<float>(0.04 + 0.05 * fbm(x * 0.4, y * 0.4, 32, 2));
        for (const Gland& g : glands) {
            const Blob::Polar p = g.shape.polar(x, y);
            if (p.rho > 1.15)
                continue;
            // Basement membrane: a thin denser band just outside the epithelium.
            const double membrane = smoothstep(1.15, 1.03, p.rho) * smoothstep(0.97, 1.03, p.rho);
            e = static_cast<float>(e + 0.25 * membrane);
            const double inEpithelium = 1.0 - smoothstep(0.97, 1.01, p.rho);
            if (inEpithelium <= 0.0)
                continue;
            // Columnar cells: faint membranes between neighbouring cells.
            const double cellPos = (p.theta + kPi) / (2.0 * kPi) * g.cells +
                                   0.25 * (noise(p.rho * 6.0, p.theta * 8.0, 33) - 0.5);
            const double wall = std::abs(cellPos - std::round(cellPos));
            const double cytoplasm = 0.50 + 0.20 * fbm(x * 1.5, y * 1.5, 34, 2) +
                                     0.15 * (1.0 - smoothstep(0.04, 0.13, wall));
            blend(e, cytoplasm, inEpithelium);
            blend(h, 0.12, inEpithelium);
            // Lumen with thin, patchy mucous secretion; the apical border is a bit denser.
            const double edge = g.lumen * (1.0 + 0.06 * (noise(p.theta * 5.0, 0.0, 35) - 0.5));
            const double inLumen = 1.0 - smoothstep(edge - 0.03, edge + 0.02, p.rho);
            const double secretion = 0.10 * smoothstep(0.45, 0.8, fbm(x * 0.3, y * 0.3, 36, 3));
            e = static_cast<float>(e + 0.22 * smoothstep(edge - 0.02, edge + 0.02, p.rho) *
                                           (1.0 - smoothstep(edge + 0.02, edge + 0.10, p.rho)));
            blend(e, 0.02 + secretion, inLumen);
            blend(h, 0.01 + 0.3 * secretion, inLumen);
        }
        const Blob::Polar v = vessel.polar(x, y);
        if (v.rho < 1.1) {
            // Muscular wall with circular fibres, then the lumen with plasma.
            const double ring = 1.0 - smoothstep(0.97, 1.05, v.rho);
            const double fibres = fbm(v.theta * 12.0, v.rho * 18.0, 37, 2);
            blend(e, 0.55 + 0.35 * fibres, ring);
            blend(h, 0.10, ring);
            const double inLumen = 1.0 - smoothstep(0.72, 0.76, v.rho);
            blend(e, 0.12 + 0.06 * fbm(x, y, 38, 2), inLumen);
            blend(h, 0.02, inLumen);
        }
    });

    // Stromal cells: spindle fibroblast nuclei along the fibres, and a few round lymphocytes.
    auto insideAnyGland = [&](double x, double y, double margin) {
        for (const Gland& g : glands)
            if (g.shape.polar(x, y).rho < 1.0 + margin)
                return true;
        return vessel.polar(x, y).rho < 1.0 + margin;
    };
    for (int n = 0; n < 140; ++n) {
        const double x = rnd.uniform(0, W);
        const double y = rnd.uniform(0, H);
        if (insideAnyGland(x, y, 0.12))
            continue;
        if (rnd.uniform() < 0.7) {
            const double dir = 0.6 + 1.6 * (fbm(x * 0.025, y * 0.025, 32, 2) - 0.5);
            const double width = rnd.uniform(0.35, 0.5);
            const double length = rnd.uniform(1.3, 2.0);
            nucleus(field, x, y, length, width, dir, 1.4, false, 40u + n);
        } else {
            const double r = rnd.uniform(0.6, 0.8);
            const double angle = rnd.uniform(0, kPi);
            nucleus(field, x, y, r, r * 0.9, angle, 2.0, false, 40u + n);
        }
    }

    // Epithelial nuclei: elongated, crowded, near the base of each cell, slightly irregular
    // in height (pseudostratified), as in a tubular adenocarcinoma.
    for (const Gland& g : glands) {
        const double thickness = (1.0 - g.lumen) * (g.shape.rx + g.shape.ry) * 0.5;
        for (int c = 0; c < g.cells; ++c) {
            for (int layer = 0; layer < 2; ++layer) {
                // Some cells show a second, higher nucleus of the crowded neighbour.
                if (layer == 1 && rnd.uniform() > 0.35)
                    continue;
                const double theta = -kPi + (c + 0.5 + 0.25 * rnd.bell()) * 2.0 * kPi / g.cells;
                const double depth = mix(
                    g.lumen, 1.0, layer == 0 ? rnd.uniform(0.58, 0.75) : rnd.uniform(0.35, 0.5));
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

    // Endothelium, smooth-muscle nuclei and red blood cells of the vessel.
    for (int c = 0; c < 16; ++c) {
        const double theta = c * 2.0 * kPi / 16 + rnd.uniform(0, 0.2);
        const QPointF at = vessel.point(theta, rnd.uniform(0.8, 0.92));
        nucleus(field, at.x(), at.y(), 1.3, 0.4, vessel.outwardAngle(theta) + kPi / 2, 1.5, false,
                700u + static_cast<std::uint32_t>(c));
    }
    for (int n = 0; n < 60; ++n) {
        const double theta = rnd.uniform(0, 2.0 * kPi);
        const double rho = 0.66 * std::sqrt(rnd.uniform());
        const QPointF at = vessel.point(theta, rho);
        const double r = rnd.uniform(0.85, 1.05);
        const double angle = rnd.uniform(0, kPi);
        const double flattening = rnd.uniform(0.75, 1.0);
        field.ellipse(at.x(), at.y(), r, r * flattening, angle,
                      [&](double cov, double u, double v, float& h, float& e) {
                          // Biconcave disc: paler centre.
                          const double disc =
                              1.35 - 0.45 * (1.0 - smoothstep(0.1, 0.6, std::hypot(u, v)));
                          blend(e, std::max<double>(e, disc), cov);
                          blend(h, 0.0, cov);
                      });
    }

    QImage big = field.render(QColor(252, 247, 250));
    applyFieldStop(big, 50, 37.5, 57, 0.12);
    QImage image = reduce(big);
    addGrain(image, 5, 3);
    const QPointF g1 = glands[0].shape.point(0.3, 0.1);
    const QPointF g2 = glands[1].shape.point(-1.2, 0.72);
    const QPointF ves = vessel.point(0.6, 0.2);
    drawPointers(
        image,
        {QLineF(QPointF(0, 10), g1), QLineF(QPointF(99.5, 70), g2), QLineF(QPointF(80, 0), ves)},
        Qt::black);
    return image;
}

// ---------------------------------------------------------------------------------------------
// Picture 4: a tuberculous granuloma: caseous necrosis, epithelioid cells, a Langhans giant
// cell and a rim of lymphocytes.

QImage drawGranuloma()
{
    constexpr int W = 100;
    constexpr int H = 75;
    Random rnd(4004);
    StainField field(W, H);

    const Blob necrosis = Blob::make(38, 43, 16, 13, 15, 0.45, rnd);
    const Blob granuloma = Blob::make(43, 39, 33, 27, 10, 0.07, rnd);
    const Blob giant = Blob::make(62, 26, 8.5, 6.8, -30, 0.10, rnd);

    field.forEach([&](double x, double y, float& h, float& e) {
        e = static_cast<float>(stromaEosin(x, y, 41) * 1.1);
        h = static_cast<float>(0.05 + 0.05 * fbm(x * 0.4, y * 0.4, 42, 2));
        // Epithelioid cells: pale pink cytoplasm with indistinct borders.
        const double inGranuloma = 1.0 - smoothstep(0.9, 1.02, granuloma.polar(x, y).rho);
        blend(e, 0.34 + 0.16 * fbm(x * 0.8, y * 0.8, 43, 3), inGranuloma);
        blend(h, 0.10, inGranuloma);
        // Caseous necrosis: structureless, finely granular, eosinophilic.
        const double inNecrosis = 1.0 - smoothstep(0.92, 1.05, necrosis.polar(x, y).rho);
        const double granular = fbm(x * 2.5, y * 2.5, 44, 3);
        const double clumps = smoothstep(0.5, 0.75, fbm(x * 0.6, y * 0.6, 48, 3));
        blend(e, 0.50 + 0.35 * granular + 0.25 * clumps, inNecrosis);
        blend(h, 0.16 + 0.18 * fbm(x * 0.5, y * 0.5, 46, 2), inNecrosis);
        // Langhans cell: a broad field of dense cytoplasm.
        const double inGiant = 1.0 - smoothstep(0.9, 1.05, giant.polar(x, y).rho);
        blend(e, 0.58 + 0.15 * fbm(x * 1.8, y * 1.8, 47, 2), inGiant);
        blend(h, 0.12, inGiant);
    });

    // Nuclear dust in the necrosis.
    for (int n = 0; n < 90; ++n) {
        // Denser towards the border, where the cells are still breaking up.
        const double rho = std::pow(rnd.uniform(), 0.3);
        const QPointF at = necrosis.point(rnd.uniform(0, 2 * kPi), rho);
        const double r = rnd.uniform(0.25, 0.5);
        nucleus(field, at.x(), at.y(), r, r, 0, 1.3, false, 100u + n);
    }

    // Epithelioid nuclei: pale, elongated, slipper-shaped, roughly in concentric layers.
    for (int n = 0; n < 700; ++n) {
        const double x = rnd.uniform(0, W);
        const double y = rnd.uniform(0, H);
        const double rho = granuloma.polar(x, y).rho;
        const double rn = necrosis.polar(x, y).rho;
        if (rho > 0.86 || rn < 1.12 || giant.polar(x, y).rho < 1.2)
            continue;
        const double tangent = std::atan2(y - necrosis.cy, x - necrosis.cx) + kPi / 2;
        const double tilt = 0.5 * rnd.bell();
        const double width = rnd.uniform(0.65, 0.85);
        const double length = rnd.uniform(1.7, 2.3);
        nucleus(field, x, y, length, width, tangent + tilt, 1.2, true, 200u + n);
    }

    // Langhans giant cell: many nuclei in a horseshoe at the periphery.
    for (int n = 0; n < 18; ++n) {
        const double theta = 0.35 * kPi + n * 1.3 * kPi / 17;
        const QPointF at = giant.point(theta, 0.72 + 0.08 * rnd.bell());
        nucleus(field, at.x(), at.y(), 1.3, 0.75, giant.outwardAngle(theta), 2.2, false, 800u + n);
    }

    // Lymphocytes: small, round, very dark nuclei, densely packed in the outer rim.
    for (int n = 0; n < 6000; ++n) {
        const double x = rnd.uniform(-1, W + 1);
        const double y = rnd.uniform(-1, H + 1);
        if (giant.polar(x, y).rho < 1.1)
            continue;
        const double rho = granuloma.polar(x, y).rho;
        const double density = std::exp(-std::pow((rho - 1.06) / 0.15, 2.0));
        if (rnd.uniform() > density * 0.9 + 0.02)
            continue;
        const double r = rnd.uniform(0.6, 0.8);
        const double angle = rnd.uniform(0, kPi);
        const double flattening = rnd.uniform(0.8, 1.0);
        nucleus(field, x, y, r, r * flattening, angle, 2.2, false, 1000u + n);
    }

    QImage big = field.render(QColor(250, 246, 252));
    applyFieldStop(big, 50, 37.5, 56, 0.15);
    QImage image = reduce(big);
    addGrain(image, 5, 4);
    drawPointers(image,
                 {QLineF(QPointF(0, 52), necrosis.point(3.0, 0.3)),
                  QLineF(QPointF(99.5, 8), giant.point(0.0, 0.1)),
                  QLineF(QPointF(99.5, 62), granuloma.point(0.55, 1.05)),
                  QLineF(QPointF(20, 0), granuloma.point(-2.3, 0.7))},
                 Qt::black);
    return image;
}

// ---------------------------------------------------------------------------------------------
// Gross specimens. The jars are painted with QPainter in final-picture units on a canvas
// kSuper times larger; the organs get per-pixel texture.

QImage makeCanvas(int width, int height)
{
    QImage image(width * kSuper, height * kSuper, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    return image;
}

// A painter in final-picture units.
class Brush : public QPainter {
public:
    explicit Brush(QImage& canvas)
        : QPainter(&canvas)
    {
        setRenderHint(QPainter::Antialiasing, true);
        scale(kSuper, kSuper);
        setPen(Qt::NoPen);
    }
};

struct Rgb {
    double r, g, b;
    Rgb operator*(double k) const { return {r * k, g * k, b * k}; }
    Rgb operator+(const Rgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
};

Rgb lerp(const Rgb& a, const Rgb& b, double t)
{
    return a * (1.0 - t) + b * t;
}

// Calls f(x, y, alpha) -> colour for the samples of the area and lays the colour over the
// canvas with the alpha f leaves; x and y are in final-picture pixels.
void paintPixels(QImage& canvas, const QRectF& area,
                 const std::function<Rgb(double, double, double&)>& f)
{
    const int i0 = std::max(0, static_cast<int>(area.left() * kSuper));
    const int i1 = std::min(canvas.width(), static_cast<int>(std::ceil(area.right() * kSuper)));
    const int j0 = std::max(0, static_cast<int>(area.top() * kSuper));
    const int j1 = std::min(canvas.height(), static_cast<int>(std::ceil(area.bottom() * kSuper)));
    for (int j = j0; j < j1; ++j) {
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(j));
        for (int i = i0; i < i1; ++i) {
            double alpha = 1.0;
            const Rgb c = f((i + 0.5) / kSuper, (j + 0.5) / kSuper, alpha);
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

// Seamless studio backdrop, lighter behind the jar, and the jar's soft contact shadow.
void paintBackdrop(QImage& canvas, int width, int height, QPointF glow, QRectF shadow)
{
    Brush p(canvas);
    QLinearGradient back(0, 0, 0, height);
    back.setColorAt(0.0, QColor(196, 201, 206));
    back.setColorAt(1.0, QColor(138, 142, 148));
    p.fillRect(QRectF(0, 0, width, height), back);
    QRadialGradient light(glow, width * 0.6);
    light.setColorAt(0.0, QColor(255, 255, 250, 110));
    light.setColorAt(1.0, QColor(255, 255, 250, 0));
    p.fillRect(QRectF(0, 0, width, height), light);
    QRadialGradient dark(shadow.center(), shadow.width() / 2);
    dark.setColorAt(0.0, QColor(20, 20, 25, 170));
    dark.setColorAt(0.7, QColor(20, 20, 25, 90));
    dark.setColorAt(1.0, QColor(20, 20, 25, 0));
    p.save();
    p.translate(shadow.center());
    p.scale(1.0, shadow.height() / shadow.width());
    p.translate(-shadow.center());
    p.fillRect(QRectF(0, 0, width, height * 4), dark);
    p.restore();
}

// The fixative seen through the glass: the light passing through it turns yellow, and some
// scattered light makes it glow a little.
void paintFluid(QImage& canvas, const QPainterPath& fluid, const QRectF& box)
{
    Brush p(canvas);
    p.setClipPath(fluid);
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    QLinearGradient tint(box.left(), 0, box.right(), 0);
    tint.setColorAt(0.0, QColor(200, 168, 80));
    tint.setColorAt(0.35, QColor(255, 236, 160));
    tint.setColorAt(0.7, QColor(252, 230, 148));
    tint.setColorAt(1.0, QColor(195, 160, 72));
    p.fillRect(box, tint);
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    QLinearGradient glow(0, box.top(), 0, box.bottom());
    glow.setColorAt(0.0, QColor(100, 84, 30));
    glow.setColorAt(1.0, QColor(60, 45, 10));
    p.fillRect(box, glow);
}

// A soft vertical highlight, brightest along its middle.
void highlight(Brush& p, double x, double width, double top, double bottom, int strength)
{
    QLinearGradient across(x - width / 2, 0, x + width / 2, 0);
    across.setColorAt(0.0, QColor(255, 255, 255, 0));
    across.setColorAt(0.5, QColor(255, 255, 255, strength));
    across.setColorAt(1.0, QColor(255, 255, 255, 0));
    const double fade = (bottom - top) * 0.12;
    QPainterPath stripe;
    stripe.addRoundedRect(QRectF(x - width / 2, top, width, bottom - top), width / 2, fade);
    p.fillPath(stripe, across);
}

// Darkens the sides of a glass body, where one looks through more glass at a grazing angle.
void glassEdges(Brush& p, const QPainterPath& body, double left, double right, int strength)
{
    QLinearGradient edge(left, 0, right, 0);
    edge.setColorAt(0.0, QColor(20, 35, 30, strength));
    edge.setColorAt(0.08, QColor(20, 35, 30, strength / 3));
    edge.setColorAt(0.2, QColor(20, 35, 30, 0));
    edge.setColorAt(0.8, QColor(20, 35, 30, 0));
    edge.setColorAt(0.92, QColor(20, 35, 30, strength / 3));
    edge.setColorAt(1.0, QColor(20, 35, 30, strength));
    p.fillPath(body, edge);
}

// Tissue seen on a cut surface: a base colour with a mottled and a fine grain.
Rgb tissue(const Rgb& base, double x, double y, std::uint32_t seed, double mottle, double grain)
{
    const double m = fbm(x * 0.35, y * 0.35, seed, 3) - 0.5;
    const double g =
        hashUnit(static_cast<int>(x * kSuper), static_cast<int>(y * kSuper), seed) - 0.5;
    return base * (1.0 + mottle * m + grain * g);
}

// Picture 1: a bisected kidney in a cylindrical jar with a dark lid.
QImage drawKidneyJar()
{
    constexpr int W = 100;
    constexpr int H = 133;
    Random rnd(1001);
    QImage canvas = makeCanvas(W, H);
    paintBackdrop(canvas, W, H, QPointF(50, 70), QRectF(10, 118, 84, 12));

    constexpr double cx = 50;
    constexpr double outer = 34; // half-width of the jar
    constexpr double inner = 32.5;
    constexpr double ry = 5;   // half-height of the ellipses seen in perspective
    constexpr double top = 26; // mouth of the jar, under the lid
    constexpr double bottom = 122;
    constexpr double level = 33; // fluid surface

    QPainterPath body;
    body.moveTo(cx - outer, top);
    body.lineTo(cx - outer, bottom);
    body.arcTo(QRectF(cx - outer, bottom - ry, 2 * outer, 2 * ry), 180, 180);
    body.lineTo(cx + outer, top);
    body.arcTo(QRectF(cx - outer, top - ry, 2 * outer, 2 * ry), 0, 180);
    body.closeSubpath();

    QPainterPath fluid;
    fluid.moveTo(cx - inner, level);
    fluid.lineTo(cx - inner, bottom - 3);
    fluid.arcTo(QRectF(cx - inner, bottom - 3 - ry, 2 * inner, 2 * ry), 180, 180);
    fluid.lineTo(cx + inner, level);
    fluid.arcTo(QRectF(cx - inner, level - ry, 2 * inner, 2 * ry), 0, 180);
    fluid.closeSubpath();

    {
        // The back wall: the glass dims and greens the backdrop a little.
        Brush p(canvas);
        p.setCompositionMode(QPainter::CompositionMode_Multiply);
        p.fillPath(body, QColor(222, 232, 226));
    }

    // The kidney, cut lengthwise: cortex, medullary pyramids, and the sinus with fat and the
    // pelvis, which leaves through the hilum as the ureter.
    Blob kidney = Blob::make(47, 76, 20, 31, 8, 0.03, rnd);
    kidney.notchAngle = 0.0;
    kidney.notchDepth = 0.42;
    kidney.notchWidth = 0.45;
    const Blob sinus = Blob::make(55, 76, 8.5, 16, 8, 0.10, rnd);
    Blob shadowShape = kidney;
    shadowShape.cx += 2.5;
    shadowShape.cy += 2;

    struct Pyramid {
        double angle;     // direction from the sinus centre
        double halfWidth; // angular half-width at the base
    };
    std::vector<Pyramid> pyramids;
    for (double a = 1.2; a <= 5.1; a += 0.56 + rnd.uniform(-0.08, 0.08))
        pyramids.push_back({a, rnd.uniform(0.3, 0.36)});
    // The opened pelvis in the sinus, and the stump of the ureter hanging from the hilum.
    const Blob pelvis = Blob::make(56, 77, 3.2, 9.5, 14, 0.2, rnd);
    const QPointF ureterTop(58, 83);
    const QPointF ureterEnd(65, 103);

    auto segmentDistance = [](QPointF p, QPointF a, QPointF b, double& along) {
        const QPointF ab = b - a;
        along = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
        const QPointF d = p - (a + along * ab);
        return std::hypot(d.x(), d.y());
    };

    const Rgb cortex{0.76, 0.64, 0.58};
    const Rgb medulla{0.50, 0.31, 0.30};
    const Rgb fat{0.94, 0.9, 0.74};
    const Rgb lining{0.9, 0.88, 0.84};

    const QRectF area(20, 40, 60, 80);
    paintPixels(canvas, area, [&](double x, double y, double& alpha) {
        // The specimen's own shadow on the back wall.
        const double s = shadowShape.polar(x, y).rho;
        alpha = 0.35 * (1.0 - smoothstep(0.85, 1.12, s));
        return Rgb{0.15, 0.15, 0.1};
    });
    paintPixels(canvas, area, [&](double x, double y, double& alpha) {
        const QPointF at(x, y);
        const Blob::Polar k = kidney.polar(x, y);
        double along = 0.0;
        const double ureterDistance = segmentDistance(at, ureterTop, ureterEnd, along);
        const double fromUreter = ureterDistance / (2.8 - 0.6 * along); // tapers downwards
        const double inKidney = 1.0 - smoothstep(0.985, 1.01, k.rho);
        const double inUreter = 1.0 - smoothstep(0.9, 1.05, fromUreter);
        const double pr = pelvis.polar(x, y).rho;
        const double inPelvis = 1.0 - smoothstep(0.9, 1.1, pr);
        alpha = std::max({inKidney, inUreter, inPelvis});
        if (alpha <= 0.0)
            return Rgb{};
        const Blob::Polar sp = sinus.polar(x, y);
        Rgb c = tissue(cortex, x, y, 11, 0.14, 0.06);
        // t runs from 0 at the sinus to 1 under the cortex.
        const double phi = std::atan2(y - sinus.cy, x - sinus.cx);
        const double fromSinus = std::max(0.0, sp.rho - 1.0);
        const double toCortex = std::max(0.0, 0.8 - k.rho);
        const double t = fromSinus / std::max(1e-6, fromSinus + toCortex * 2.2);
        for (const Pyramid& py : pyramids) {
            // Rounded apex, flaring towards the base; the base edge is a little ragged.
            const double off = std::abs(std::remainder(phi - py.angle, 2.0 * kPi));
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
        // Sinus fat, in lobules.
        const double inSinus = 1.0 - smoothstep(0.92, 1.06, sp.rho);
        const double lobules = smoothstep(0.35, 0.6, fbm(x * 0.7, y * 0.7, 15, 3));
        c = lerp(c, tissue(fat, x, y, 15, 0.1, 0.08) * (0.88 + 0.14 * lobules), inSinus);
        // Pelvis: whitish lining around the opened, greyish lumen.
        const Rgb wall = lerp(tissue(lining, x, y, 16, 0.06, 0.05), Rgb{0.52, 0.48, 0.45},
                              1.0 - smoothstep(0.5, 0.7, pr));
        c = lerp(c, wall, inPelvis);
        // Ureter: a round tube, shaded across its width, in front of the kidney.
        const Rgb tube =
            tissue(lining, x, y, 19, 0.05, 0.05) * (1.0 - 0.45 * fromUreter * fromUreter);
        c = lerp(c, tube, inUreter);
        // The capsule bends away from the light at the edge; light comes from the upper left.
        const double rim = smoothstep(0.8, 1.0, k.rho) * (1.0 - std::max(inUreter, inPelvis));
        const double light = 1.0 - 0.004 * (x - kidney.cx) - 0.003 * (y - kidney.cy);
        c = c * (light * (1.0 - 0.3 * rim * rim));
        c = lerp(c, Rgb{0.9, 0.86, 0.8},
                 0.5 * smoothstep(0.95, 0.985, k.rho) * (1.0 - std::max(inUreter, inPelvis)));
        return c;
    });

    paintFluid(canvas, fluid, QRectF(cx - inner, level - ry, 2 * inner, bottom - level + 2 * ry));

    {
        Brush p(canvas);
        glassEdges(p, body, cx - outer, cx + outer, 120);
        // Thick glass bottom: green-grey, with a bright edge along its front.
        QPainterPath base;
        base.moveTo(cx - outer, bottom - 3);
        base.arcTo(QRectF(cx - outer, bottom - 3 - ry, 2 * outer, 2 * ry), 180, 180);
        base.lineTo(cx + outer, bottom);
        base.arcTo(QRectF(cx - outer, bottom - ry, 2 * outer, 2 * ry), 0, -180);
        base.closeSubpath();
        p.fillPath(base, QColor(150, 175, 160, 120));
        p.setPen(QPen(QColor(255, 255, 255, 150), 0.6));
        p.drawArc(QRectF(cx - outer + 1, bottom - ry - 0.6, 2 * outer - 2, 2 * ry), 190 * 16,
                  160 * 16);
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

        // The lid: a dark, slightly glossy cap a little wider than the jar.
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

    QImage image = reduce(canvas);
    addGrain(image, 4, 1);
    return image;
}

// A smooth closed outline through hand-placed points (a Catmull-Rom curve), with the signed
// distance to it: for shapes too specific for a Blob, such as a lung.
class Outline {
public:
    explicit Outline(const std::vector<QPointF>& knots)
    {
        const int n = static_cast<int>(knots.size());
        for (int i = 0; i < n; ++i) {
            const QPointF& p0 = knots[(i + n - 1) % n];
            const QPointF& p1 = knots[i];
            const QPointF& p2 = knots[(i + 1) % n];
            const QPointF& p3 = knots[(i + 2) % n];
            for (int k = 0; k < 8; ++k) {
                const double t = k / 8.0;
                const double t2 = t * t;
                const double t3 = t2 * t;
                points_.push_back(0.5 * ((2 * p1) + (-p0 + p2) * t +
                                         (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 +
                                         (-p0 + 3 * p1 - 3 * p2 + p3) * t3));
            }
        }
    }

    // Negative inside, in final-picture pixels.
    double distance(QPointF p) const
    {
        double best = 1e9;
        bool inside = false;
        const std::size_t n = points_.size();
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const QPointF& a = points_[j];
            const QPointF& b = points_[i];
            if ((b.y() > p.y()) != (a.y() > p.y()) &&
                p.x() < (a.x() - b.x()) * (p.y() - b.y()) / (a.y() - b.y()) + b.x())
                inside = !inside;
            const QPointF ab = b - a;
            const double t =
                std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
            const QPointF d = p - (a + t * ab);
            best = std::min(best, std::hypot(d.x(), d.y()));
        }
        return inside ? -best : best;
    }

private:
    std::vector<QPointF> points_;
};

// Distance to the nearest cell border of a jittered-grid Voronoi pattern with the given cell size:
// the polygonal outlines of lung lobules.
double cellBorder(double x, double y, double size, std::uint32_t seed)
{
    const double gx = x / size;
    const double gy = y / size;
    const int ix = static_cast<int>(std::floor(gx));
    const int iy = static_cast<int>(std::floor(gy));
    double d1 = 1e9;
    double d2 = 1e9;
    for (int j = iy - 1; j <= iy + 1; ++j) {
        for (int i = ix - 1; i <= ix + 1; ++i) {
            const double px = i + 0.15 + 0.7 * hashUnit(i, j, seed);
            const double py = j + 0.15 + 0.7 * hashUnit(i, j, seed + 1);
            const double d = std::hypot(gx - px, gy - py);
            if (d < d1) {
                d2 = d1;
                d1 = d;
            } else if (d < d2) {
                d2 = d;
            }
        }
    }
    return (d2 - d1) * size * 0.5;
}

// Picture 2: a slice of lung with a central (hilar) tumour in a rectangular jar.
QImage drawLungJar()
{
    constexpr int W = 100;
    constexpr int H = 75;
    Random rnd(2002);
    QImage canvas = makeCanvas(W, H);
    paintBackdrop(canvas, W, H, QPointF(50, 38), QRectF(6, 64, 90, 9));

    const QRectF front(13, 14, 74, 55); // the front pane
    constexpr double level = 19;        // fluid surface
    constexpr double baseTop = 65.5;    // top of the thick glass bottom
    QPainterPath body;
    body.addRoundedRect(front, 1.5, 1.5);
    QPainterPath fluid;
    fluid.addRect(QRectF(front.left() + 1.5, level, front.width() - 3, baseTop - level));

    {
        Brush p(canvas);
        p.setCompositionMode(QPainter::CompositionMode_Multiply);
        p.fillPath(body, QColor(222, 232, 226));
    }

    // The slice: a lung cut in the frontal plane, with the apex up, the hilum on the left, a
    // concave base over the diaphragm, and a grey-white tumour around the main bronchus.
    const Outline lung({{51, 22},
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
    struct Tube {
        QPointF at;
        double r;
        bool bronchus; // bronchi have a whitish cartilage wall, vessels a thin wall and blood
    };
    const std::vector<Tube> tubes = {
        {{37.5, 43.5}, 2.3, true}, {{44, 36}, 1.4, true},  {{45, 49}, 1.3, true},
        {{51, 30}, 0.9, true},     {{55, 52}, 0.9, true},  {{42, 54}, 1.5, false},
        {{48, 40}, 1.0, false},    {{58, 40}, 0.7, false}, {{36, 48}, 1.6, false},
        {{53, 58}, 0.7, true},     {{60, 31}, 0.6, false},
    };
    const Rgb parenchyma{0.7, 0.6, 0.62};

    const QRectF area(25, 15, 52, 52);
    paintPixels(canvas, area, [&](double x, double y, double& alpha) {
        alpha = 0.35 * (1.0 - smoothstep(-2.0, 1.5, lung.distance(QPointF(x - 2, y - 1.5))));
        return Rgb{0.15, 0.15, 0.1};
    });
    paintPixels(canvas, area, [&](double x, double y, double& alpha) {
        const double edge = -lung.distance(QPointF(x, y)); // depth inside the outline
        alpha = smoothstep(-0.15, 0.15, edge);
        if (alpha <= 0.0)
            return Rgb{};
        // Spongy cut surface: fine pores, lobules outlined by septa dotted with coal pigment.
        const double pore =
            hashUnit(static_cast<int>(x * kSuper), static_cast<int>(y * kSuper), 21);
        Rgb c = tissue(parenchyma, x, y, 22, 0.3, 0.0) * (pore < 0.3 ? 0.75 : 1.0);
        const double septum = 1.0 - smoothstep(0.1, 0.35, cellBorder(x, y, 4.5, 23));
        c = c * (1.0 - 0.18 * septum);
        // Coal pigment gathers in the septa and around small airways, in black flecks.
        const double blotch = smoothstep(0.5, 0.64, fbm(x * 0.45, y * 0.45, 24, 3));
        const double flecks = smoothstep(0.7, 0.78, fbm(x * 1.3, y * 1.3, 29, 2));
        c = lerp(c, Rgb{0.16, 0.15, 0.16},
                 std::min(1.0, 0.9 * blotch * (0.25 + 0.75 * septum) + 0.8 * flecks));
        c = lerp(c, Rgb{0.2, 0.2, 0.22}, pore > 0.98 ? 0.8 : 0.0);
        // An oblique fissure between the lobes.
        const double fissure =
            std::abs((y - 24) - (x - 40) * 1.25 - 4.0 * (noise(x * 0.2, 0, 25) - 0.5));
        c = c * (1.0 - 0.45 * (1.0 - smoothstep(0.2, 0.7, fissure)) * smoothstep(1.0, 4.0, edge));
        // Tumour: dense grey-white tissue with an irregular, infiltrating border.
        const Blob::Polar tp = tumour.polar(x, y);
        const double ragged = tp.rho - 0.5 * (fbm(tp.theta * 5.0 + 9.0, tp.rho * 3.0, 26, 3) - 0.5);
        const double inTumour = 1.0 - smoothstep(0.92, 1.02, ragged);
        const double bands = fbm(x * 0.7, y * 0.7, 28, 3);
        const Rgb tumourColour = tissue(Rgb{0.88, 0.86, 0.82}, x, y, 27, 0.1, 0.06) *
                                 (0.86 + 0.2 * smoothstep(0.3, 0.7, bands));
        c = lerp(c, tumourColour, inTumour);
        // Cut bronchi and vessels.
        for (const Tube& t : tubes) {
            const double d = std::hypot(x - t.at.x(), y - t.at.y()) / t.r;
            if (d > 1.2)
                continue;
            const double in = 1.0 - smoothstep(0.9, 1.05, d);
            const Rgb wall = t.bronchus ? Rgb{0.95, 0.93, 0.88} : Rgb{0.7, 0.55, 0.5};
            const Rgb lumen = t.bronchus ? Rgb{0.42, 0.36, 0.34} : Rgb{0.42, 0.2, 0.18};
            const double inLumen =
                1.0 - smoothstep(t.bronchus ? 0.5 : 0.7, t.bronchus ? 0.65 : 0.8, d);
            c = lerp(c, lerp(wall, lumen, inLumen), in);
        }
        // Pleura: a smooth grey edge rounding away from the light.
        const double rim = smoothstep(4.0, 0.0, edge);
        const double light = 1.0 - 0.004 * (x - 50) - 0.004 * (y - 43);
        c = c * (light * (1.0 - 0.28 * rim * rim));
        c = lerp(c, Rgb{0.82, 0.8, 0.8}, 0.45 * smoothstep(0.9, 0.3, edge));
        return c;
    });

    paintFluid(canvas, fluid, fluid.boundingRect());

    {
        Brush p(canvas);
        glassEdges(p, body, front.left(), front.right(), 110);
        // Thick glass bottom and the edges of the panes seen end-on.
        p.fillRect(QRectF(front.left() + 0.5, baseTop, front.width() - 1, front.bottom() - baseTop),
                   QColor(150, 178, 162, 130));
        p.fillRect(QRectF(front.left(), front.top(), 1.6, front.height()),
                   QColor(120, 150, 135, 150));
        p.fillRect(QRectF(front.right() - 1.6, front.top(), 1.6, front.height()),
                   QColor(120, 150, 135, 150));
        p.setPen(QPen(QColor(255, 255, 255, 150), 0.5));
        p.drawLine(QPointF(front.left() + 2, baseTop + 0.4),
                   QPointF(front.right() - 2, baseTop + 0.4));
        p.drawLine(QPointF(front.left() + 2, front.bottom() - 0.5),
                   QPointF(front.right() - 2, front.bottom() - 0.5));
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

        // The lid: a dark slab whose top face shows as a thin lighter strip.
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

    QImage image = reduce(canvas);
    addGrain(image, 4, 2);
    return image;
}

// ---------------------------------------------------------------------------------------------

bool writeJpeg(const QImage& image, const QString& path)
{
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    // Baseline, not progressive, and not optimised: the most widely readable form.
    writer.setProgressiveScanWrite(false);
    writer.setOptimizedWrite(false);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
        QTextStream(stderr) << path << ": " << writer.errorString() << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: make-pictures OUTDIR\n";
        return 2;
    }
    const QDir out(args[1]);
    if (!out.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot create " << args[1] << '\n';
        return 1;
    }
    const std::vector<std::pair<QString, std::function<QImage()>>> pictures = {
        {QStringLiteral("picture1.jpg"), drawKidneyJar},
        {QStringLiteral("picture2.jpg"), drawLungJar},
        {QStringLiteral("picture3.jpg"), drawGlands},
        {QStringLiteral("picture4.jpg"), drawGranuloma},
    };
    for (const auto& [name, draw] : pictures)
        if (!writeJpeg(draw(), out.filePath(name)))
            return 1;
    return 0;
}
