// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "jar.h"

#include "brush.h"
#include "canvas.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace artwork {

void paintBackdrop(Canvas& canvas, int width, int height, QPointF glow, QRectF shadow)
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

void paintBackWall(Canvas& canvas, const QPainterPath& body)
{
    Brush p(canvas);
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.fillPath(body, QColor(222, 232, 226));
}

void paintFluid(Canvas& canvas, const QPainterPath& fluid, const QRectF& box)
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

} // namespace artwork
