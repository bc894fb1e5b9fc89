// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

// The content lists, compiled in from resources/ byte for byte: Windows-1251 text, one entry
// a line, every line ended by CR LF.
namespace dictionary::embedded {

extern const std::string_view terms;
extern const std::string_view definitionsFirstPart;
extern const std::string_view definitionsSecondPart;

} // namespace dictionary::embedded
