// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dictionary {

// Decodes Windows-1251 text. The one byte the code page leaves unassigned (0x98) becomes
// U+FFFD, so every input decodes to the same number of UTF-16 units as it has bytes.
std::u16string decodeWindows1251(std::string_view bytes);

// Splits Windows-1251 text into its lines, each ended by CR LF, and decodes them. Text after
// the last CR LF, which a well-formed list does not have, is kept as a last line.
std::vector<std::u16string> decodeWindows1251Lines(std::string_view bytes);

} // namespace dictionary
