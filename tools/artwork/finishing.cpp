// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "finishing.h"

#include "noise.h"
#include "sampling.h"

#include <algorithm>
#include <cmath>

namespace artwork {

QImage reduce(const QImage& big)
{
    return big.scaled(big.width() / kSuper, big.height() / kSuper, Qt::IgnoreAspectRatio,
                      Qt::SmoothTransformation);
}

void addGrain(QImage& image, double amount, std::uint32_t seed)
{
    for (int j = 0; j < image.height(); ++j) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(j));
        for (int i = 0; i < image.width(); ++i) {
            const int n = static_cast<int>(std::lround((hashUnit(i, j, seed) - 0.5) * amount));
            const QRgb c = line[i];
            line[i] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                           std::clamp(qBlue(c) + n, 0, 255));
        }
    }
}

} // namespace artwork
