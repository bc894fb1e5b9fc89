// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "support/twips.h"

#include "look/geometry.h"

QRect pixelsFromTwips(const QRect& twips)
{
    return look::Place{twips.x(), twips.y(), twips.width(), twips.height()}.pixels();
}
