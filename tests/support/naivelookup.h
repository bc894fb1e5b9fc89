// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// The lookup written out from its rules with nothing prepared and nothing skipped: the
// reference that the differential tests and the fuzzer hold the program's lookup to. It reads
// and lower-cases the whole search text, however long, and compares every term in turn.
#include "dictionary/lookup.h"

#include <span>
#include <string>

namespace naive {

void search(dictionary::LookupControls& controls, std::span<const std::u16string> terms);
void display(dictionary::LookupControls& controls, std::span<const std::u16string> terms);

} // namespace naive
