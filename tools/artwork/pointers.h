// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>

#include <vector>

namespace artwork {

// Atlas-style pointer lines: thin lines from the margin to the structures they designate,
// drawn on the output image of the given density, with the lines in picture units.
void drawPointers(QImage& image, int density, const std::vector<QLineF>& lines, QColor colour);

} // namespace artwork
