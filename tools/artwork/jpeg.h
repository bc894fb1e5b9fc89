// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QString>

namespace artwork {

// Writes a baseline JFIF file with 8-bit YCbCr colour; reports a failure on stderr.
bool writeJpeg(const QImage& image, const QString& path);

} // namespace artwork
