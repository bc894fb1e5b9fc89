// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "brush.h"

#include "canvas.h"

namespace artwork {

Brush::Brush(Canvas& canvas)
    : QPainter(&canvas.image())
{
    setRenderHint(QPainter::Antialiasing, true);
    scale(canvas.samplesPerUnit(), canvas.samplesPerUnit());
    setPen(Qt::NoPen);
}

} // namespace artwork
