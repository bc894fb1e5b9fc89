// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// The pixel rectangle that a place in twips comes to, rounded as the program rounds it.
#include <QRect>

QRect pixelsFromTwips(const QRect& twips);
