// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

namespace artwork {

// Picture 4, 100 x 75 units: a tuberculous granuloma (caseous necrosis, epithelioid cells, a
// Langhans giant cell and a rim of lymphocytes), with pointer lines to each.
QImage drawGranuloma(int density);

} // namespace artwork
