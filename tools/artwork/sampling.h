// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// The pictures are described in picture units: the pixels of the ordinary picture. A picture
// drawn at density d has d output pixels per unit (2 for high-density screens).
namespace artwork {

// Everything is drawn at this multiple of the output size and then reduced: the reduction
// antialiases the fine texture and the shape edges far better than drawing at the output size.
inline constexpr int kSuper = 4;

// Samples per picture unit while a picture of the given density is being drawn.
constexpr int samplesPerUnit(int density)
{
    return kSuper * density;
}

} // namespace artwork
