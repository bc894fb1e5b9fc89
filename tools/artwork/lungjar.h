// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

namespace artwork {

// Picture 2, 100 x 75 units: a slice of lung with a central (hilar) tumour in a rectangular jar.
QImage drawLungJar(int density);

} // namespace artwork
