// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "outline.h"

#include <algorithm>
#include <cmath>

namespace artwork {

Outline::Outline(const std::vector<QPointF>& knots)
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
            points_.push_back(0.5 *
                              ((2 * p1) + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 +
                               (-p0 + 3 * p1 - 3 * p2 + p3) * t3));
        }
    }
}

double Outline::distance(QPointF p) const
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

} // namespace artwork
