// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

// The parts of a museum jar and its studio setting that the gross specimens share, in picture
// units.
namespace artwork {

class Brush;
class Canvas;

// Seamless studio backdrop, lighter around `glow`, and the jar's soft contact shadow.
void paintBackdrop(Canvas& canvas, int width, int height, QPointF glow, QRectF shadow);

// The back wall of the jar: the glass dims and greens the backdrop a little.
void paintBackWall(Canvas& canvas, const QPainterPath& body);

// The fixative seen through the glass: the light passing through it turns yellow, and some
// scattered light makes it glow a little.
void paintFluid(Canvas& canvas, const QPainterPath& fluid, const QRectF& box);

// A soft vertical highlight, brightest along its middle.
void highlight(Brush& p, double x, double width, double top, double bottom, int strength);

// Darkens the sides of a glass body, where one looks through more glass at a grazing angle.
void glassEdges(Brush& p, const QPainterPath& body, double left, double right, int strength);

} // namespace artwork
