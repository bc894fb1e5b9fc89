// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "dictionary/store.h"

namespace dictionary {

std::u16string LineList::currentLine() const
{
    const Index index = currentIndex();
    return index == noIndex ? std::u16string() : line(index);
}

void assembleStore(LineList& store, const LineList& secondPart)
{
    // The count is taken once: the second part does not change while it is copied.
    const Index count = secondPart.count();
    for (Index i = 0; i < count; ++i)
        store.append(secondPart.line(i));
}

} // namespace dictionary
