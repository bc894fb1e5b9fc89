// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

// The dictionary's content and lookup, and the program file's resources, as a Windows build of
// the program has them.
#include "checks.h"
#include "tally.h"

#include <cstdio>

int main()
{
    Tally tally;
    checkContent(tally);
    checkLookup(tally);
    checkResources(tally);
    std::printf("windows_check: %d passed, %d failed\n", tally.passed(), tally.failed());
    return tally.failed() == 0 && tally.passed() > 0 ? 0 : 1;
}
