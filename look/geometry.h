// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace look {

// Places and sizes are given in twips, 1/1440 inch: 15 twips a device-independent pixel at
// 96 dpi. Qt's high-dpi scaling takes those pixels on to the screen's.
inline constexpr int twipsPerPixel = 15;

constexpr int pixelsFromTwips(int twips)
{
    // Rounded to the nearest pixel, halves away from zero.
    return twips >= 0 ? (twips + twipsPerPixel / 2) / twipsPerPixel
                      : -((-twips + twipsPerPixel / 2) / twipsPerPixel);
}

// A control's place and size: left, top, width, height in twips.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    QRect pixels() const
    {
        return {pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width),
                pixelsFromTwips(height)};
    }
};

inline QPoint pointFromTwips(int x, int y)
{
    return {pixelsFromTwips(x), pixelsFromTwips(y)};
}

inline QSize sizeFromTwips(int width, int height)
{
    return {pixelsFromTwips(width), pixelsFromTwips(height)};
}

} // namespace look
