// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

class Tally;

// The decoded content: list sizes, known lines, and the code page itself.
void checkContent(Tally& tally);

// The search and display cases of the shared table, on the real content.
void checkLookup(Tally& tally);

// The program file's icon and version block, compiled from the configured resource script.
void checkResources(Tally& tally);
