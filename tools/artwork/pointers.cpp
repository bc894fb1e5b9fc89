// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "pointers.h"

#include <QPainter>

namespace artwork {

void drawPointers(QImage& image, int density, const std::vector<QLineF>& lines, QColor colour)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(density, density);
    p.setPen(QPen(colour, 0.9, Qt::SolidLine, Qt::FlatCap));
    for (const QLineF& l : lines)
        p.drawLine(l);
}

} // namespace artwork
