// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QPainter>

namespace artwork {

class Canvas;

// An antialiased painter on a canvas, in picture units, with no pen.
class Brush : public QPainter {
public:
    explicit Brush(Canvas& canvas);
};

} // namespace artwork
