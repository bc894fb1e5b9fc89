// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

namespace artwork {

// Picture 1, 100 x 133 units: a bisected kidney in a cylindrical jar with a dark lid.
QImage drawKidneyJar(int density);

} // namespace artwork
