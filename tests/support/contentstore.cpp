// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "support/contentstore.h"

#include "dictionary/content.h"
#include "dictionary/store.h"

MemoryLines assembledStore()
{
    MemoryLines store(dictionary::storeFirstPart());
    const MemoryLines second(dictionary::storeSecondPart());
    dictionary::assembleStore(store, second);
    return store;
}

const std::u16string& storeLine(int index)
{
    const auto first = dictionary::storeFirstPart();
    const auto second = dictionary::storeSecondPart();
    const auto firstCount = static_cast<int>(first.size());
    return index < firstCount ? first[index] : second[index - firstCount];
}
