// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

namespace look {

// A desktop palette pairs its text colours with its own backgrounds, and a dark one pairs
// light text with dark backgrounds; the windows put some of that text on white backgrounds of
// their own, where it would not read. Qt has no notion of whether two colours read together.

// The contrast ratio of two colours as WCAG 2 defines it, from 1 (none) to 21.
qreal contrastRatio(const QColor& first, const QColor& second);

// The least contrast of text that reads well on its background (WCAG AA, normal text).
inline constexpr qreal readableContrast = 4.5;

// `preferred` where it reads well on `background`; otherwise black or white, whichever reads
// better.
QColor readableOn(const QColor& background, const QColor& preferred);

} // namespace look
