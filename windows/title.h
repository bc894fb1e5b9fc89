// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace windows {

// The dictionary's title: the dictionary window's caption, and the program's name wherever
// the program speaks for itself (its message boxes).
inline const QString programTitle = QStringLiteral("Словарь патанатомических терминов");

} // namespace windows
