// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace textbox {

// The direction of a text as a line edit takes it: that of its first strong character outside
// isolates (QString::isRightToLeft), left to right when it has none. It is kept up to date edit
// by edit, looking only at what an edit brought in unless the edit reached the character that
// decides, so that typing costs the same at any length.
class TextDirection {
public:
    void reset(const QString& text);
    // `removed` units at `position` gave way to `inserted` units; `text` is the text after.
    void edited(const QString& text, qsizetype position, qsizetype removed, qsizetype inserted);

    bool isRightToLeft() const { return rightToLeft_; }
    Qt::LayoutDirection direction() const
    {
        return rightToLeft_ ? Qt::RightToLeft : Qt::LeftToRight;
    }

private:
    // Looks at text[from, to) from outside any isolate; false when nothing there decides.
    bool decide(const QString& text, qsizetype from, qsizetype to);

    qsizetype deciding_ = 0;   // the deciding character's index, or the text's size
    bool isolateFree_ = true;  // no isolate control comes before it
    bool rightToLeft_ = false; // what it decides
};

} // namespace textbox
