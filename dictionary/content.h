// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <span>
#include <string>

namespace dictionary {

// The built-in content, decoded once on first use. Term i and definition line i belong
// together by position alone.

// The 556 terms, in the order the term list shows them.
std::span<const std::u16string> terms();

// The definition store as it is kept: its first part (the lines of terms 0 to 306) and its
// second part (terms 307 to 555), joined when the dictionary window loads.
std::span<const std::u16string> storeFirstPart();
std::span<const std::u16string> storeSecondPart();

} // namespace dictionary
