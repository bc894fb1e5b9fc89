// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "textbox/edithistory.h"

#include <QString>

#include <functional>

namespace textbox {

// The text of a single-line box with its caret and selection anchor, the edits on them and
// their undo history. Every edit goes through one replacement of a range, which tells the
// observer what went and what came; the text is shared, never copied, where Qt allows.
class TextModel {
public:
    // Called after each replacement: `removed` went from `position` and `inserted` took its place.
    using Observer =
        std::function<void(qsizetype position, const QString& removed, const QString& inserted)>;

    void setObserver(Observer observer) { observer_ = std::move(observer); }

    const QString& text() const { return text_; }
    qsizetype size() const { return text_.size(); }
    qsizetype caret() const { return caret_; }
    qsizetype anchor() const { return anchor_; }
    bool hasSelection() const { return caret_ != anchor_; }
    qsizetype selectionStart() const { return std::min(caret_, anchor_); }
    qsizetype selectionEnd() const { return std::max(caret_, anchor_); }
    // Shares the text when all of it is selected.
    QString selectedText() const;

    // Moves the caret; `keepAnchor` extends the selection, else nothing stays selected.
    void moveCaret(qsizetype position, bool keepAnchor = false);
    // Selects from `anchor` to `caret`, the caret at `caret`.
    void select(qsizetype anchor, qsizetype caret);

    // Replaces the selection (or inserts at the caret), caret after the new text.
    void replaceSelection(const QString& text, EditKind kind);
    // Replaces text[start, end), caret after the new text, nothing selected.
    void replace(qsizetype start, qsizetype end, const QString& text, EditKind kind);
    // Replaces the whole text without an undo step, caret at the end; the history starts anew.
    void setText(const QString& text);

    bool undo();
    bool redo();
    EditHistory& history() { return history_; }
    const EditHistory& history() const { return history_; }

private:
    // The one place the text changes.
    QString apply(qsizetype position, qsizetype length, const QString& inserted);
    qsizetype bounded(qsizetype position) const
    {
        return std::clamp<qsizetype>(position, 0, text_.size());
    }

    QString text_;
    qsizetype caret_ = 0;
    qsizetype anchor_ = 0;
    EditHistory history_;
    Observer observer_;
};

} // namespace textbox
