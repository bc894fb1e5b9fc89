// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QChar>

namespace textbox {

// What the box shows for a character of its text: line breaks, other controls and object
// replacement characters show as spaces, tabs as tabs, as in a line edit. The caret moves over
// what is shown, so a line break is a character of its own there too.
constexpr QChar shownChar(QChar c)
{
    const char16_t unit = c.unicode();
    if ((unit < 0x20 && unit != u'\t') || unit == QChar::LineSeparator ||
        unit == QChar::ParagraphSeparator || unit == QChar::ObjectReplacementCharacter)
        return QChar(u' ');
    return c;
}

} // namespace textbox
