// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "dictionary/content.h"

#include "dictionary/embedded.h"
#include "dictionary/windows1251.h"

namespace dictionary {

std::span<const std::u16string> terms()
{
    static const auto lines = decodeWindows1251Lines(embedded::terms);
    return lines;
}

std::span<const std::u16string> storeFirstPart()
{
    static const auto lines = decodeWindows1251Lines(embedded::definitionsFirstPart);
    return lines;
}

std::span<const std::u16string> storeSecondPart()
{
    static const auto lines = decodeWindows1251Lines(embedded::definitionsSecondPart);
    return lines;
}

} // namespace dictionary
