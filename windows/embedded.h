// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

// Texts of the windows compiled in from resources/ byte for byte, in Windows-1251.
namespace windows::embedded {

// The authors' note of the About dialog: seven lines, each ended by CR LF.
extern const std::string_view aboutNote;

} // namespace windows::embedded
