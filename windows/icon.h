// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

namespace windows {

// The program's icon, a 32 x 32 and a 16 x 16 image of the same picture, with larger
// renderings for desktops that want them.
QIcon programIcon();

} // namespace windows
