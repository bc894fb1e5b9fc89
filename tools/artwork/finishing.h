// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

#include <cstdint>

// The last steps of every picture, at its output size.
namespace artwork {

// The drawing reduced from its kSuper times larger canvas to the output size.
QImage reduce(const QImage& big);

// Fine sensor-like grain, one value per output pixel, so flat areas do not look computer-drawn.
void addGrain(QImage& image, double amount, std::uint32_t seed);

} // namespace artwork
