// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// The definition store as the dictionary window holds it after its load, for tests and
// benchmarks that run the lookup without a window.
#include "support/substitutes.h"

#include <string>

// The store's first part with its second part joined on, current index -1.
MemoryLines assembledStore();

// Line `index` (0 to 555) of the assembled store.
const std::u16string& storeLine(int index);
