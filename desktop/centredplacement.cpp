// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "desktop/centredplacement.h"

#include <algorithm>

namespace desktop {

QPoint centredTopLeft(const QSize& outer, const QRect& area)
{
    QRect centred(QPoint(), outer);
    centred.moveCenter(area.center());
    // A 1000-wide window on an 800-wide area starting at 0 centres at left -100, which max()
    // raises to 0.
    return {std::max(centred.left(), area.left()), std::max(centred.top(), area.top())};
}

} // namespace desktop
