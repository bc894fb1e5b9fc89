// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <vector>

namespace textbox {

// One change of a text: `text` inserted at, or removed from, `position`.
struct EditCommand {
    enum class Kind { Insert, Remove };

    Kind kind = Kind::Insert;
    qsizetype position = 0;
    QString text;
};

// What made an edit; consecutive edits of the same kind at the caret undo together.
enum class EditKind {
    Typing,
    Backspacing,
    Deleting,
    Other, // pasting, cutting, dropping, code: each undoes on its own
};

// What one undo takes back: the commands in the order they were done, and the caret and
// selection anchor before and after them.
struct EditStep {
    EditKind kind = EditKind::Other;
    std::vector<EditCommand> commands;
    qsizetype caretBefore = 0;
    qsizetype anchorBefore = 0;
    qsizetype caretAfter = 0;
    qsizetype anchorAfter = 0;
    // It took a selection away and put nothing in its place: typing, Backspace or Delete right
    // after it undo with it, as in a line edit.
    bool removedSelection = false;

    // The UTF-16 units of text the step keeps.
    qsizetype units() const
    {
        qsizetype total = 0;
        for (const EditCommand& command : commands)
            total += command.text.size();
        return total;
    }
};

} // namespace textbox
