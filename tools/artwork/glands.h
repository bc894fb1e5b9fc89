// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

namespace artwork {

// Picture 3, 100 x 75 units: glandular mucosa (tubular adenocarcinoma-like glands) with a
// congested vessel, and pointer lines to a gland, its epithelium and the vessel.
QImage drawGlands(int density);

} // namespace artwork
