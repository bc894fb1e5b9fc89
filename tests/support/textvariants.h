// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// Variants of a search text that the lookup must tell apart from the text or fold onto it,
// for the generated tests and the fuzzer.
#include <string>

// Latin and Russian small letters, "ё" too, as capitals; every other unit as it is.
std::u16string capitals(std::u16string text);
// The first unit as a capital.
std::u16string firstCapital(std::u16string text);
// "е" and "ё" exchanged, small and capital: the search never takes one for the other.
std::u16string yoExchanged(std::u16string text);
