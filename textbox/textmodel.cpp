// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "textbox/textmodel.h"

namespace textbox {

QString TextModel::selectedText() const
{
    return text_.mid(selectionStart(), selectionEnd() - selectionStart());
}

void TextModel::moveCaret(qsizetype position, bool keepAnchor)
{
    // Only a caret that moves ends the typing that undoes together.
    if (bounded(position) != caret_)
        history_.separate();
    caret_ = bounded(position);
    if (!keepAnchor)
        anchor_ = caret_;
}

void TextModel::select(qsizetype anchor, qsizetype caret)
{
    if (bounded(caret) != caret_)
        history_.separate();
    anchor_ = bounded(anchor);
    caret_ = bounded(caret);
}

void TextModel::replaceSelection(const QString& text, EditKind kind)
{
    replace(selectionStart(), selectionEnd(), text, kind);
}

void TextModel::replace(qsizetype start, qsizetype end, const QString& text, EditKind kind)
{
    start = bounded(start);
    end = std::max(start, bounded(end));
    if (start == end && text.isEmpty())
        return;
    // An edit of the selection undoes on its own, with the selection back.
    const bool selection = hasSelection() && start == selectionStart() && end == selectionEnd();
    if (selection)
        history_.separate();
    EditStep step;
    step.kind = kind;
    step.removedSelection = selection && text.isEmpty() && kind != EditKind::Other;
    step.caretBefore = caret_;
    step.anchorBefore = anchor_;
    const QString removed = apply(start, end - start, text);
    if (!removed.isEmpty())
        step.commands.push_back({EditCommand::Kind::Remove, start, removed});
    if (!text.isEmpty())
        step.commands.push_back({EditCommand::Kind::Insert, start, text});
    caret_ = anchor_ = start + text.size();
    step.caretAfter = step.anchorAfter = caret_;
    history_.record(std::move(step));
}

void TextModel::setText(const QString& text)
{
    history_.clear();
    if (text != text_)
        apply(0, text_.size(), text);
    caret_ = anchor_ = text_.size();
}

QString TextModel::apply(qsizetype position, qsizetype length, const QString& inserted)
{
    QString removed;
    if (length > 0) {
        if (length == text_.size()) {
            removed = std::exchange(text_, QString()); // shared, not copied
        } else {
            removed = text_.mid(position, length);
            text_.remove(position, length);
        }
    }
    if (!inserted.isEmpty()) {
        if (text_.isEmpty())
            text_ = inserted; // shared, not copied
        else
            text_.insert(position, inserted);
    }
    // Positions past the change move with the text after it.
    const auto follow = [&](qsizetype& at) {
        if (at >= position + length)
            at += inserted.size() - length;
        else if (at > position)
            at = position;
    };
    follow(caret_);
    follow(anchor_);
    if (observer_)
        observer_(position, removed, inserted);
    return removed;
}

bool TextModel::undo()
{
    const EditStep* step = history_.undo();
    if (!step)
        return false;
    for (auto command = step->commands.rbegin(); command != step->commands.rend(); ++command) {
        if (command->kind == EditCommand::Kind::Insert)
            apply(command->position, command->text.size(), QString());
        else
            apply(command->position, 0, command->text);
    }
    caret_ = bounded(step->caretBefore);
    anchor_ = bounded(step->anchorBefore);
    return true;
}

bool TextModel::redo()
{
    const EditStep* step = history_.redo();
    if (!step)
        return false;
    for (const EditCommand& command : step->commands) {
        if (command.kind == EditCommand::Kind::Insert)
            apply(command.position, 0, command.text);
        else
            apply(command.position, command.text.size(), QString());
    }
    caret_ = bounded(step->caretAfter);
    anchor_ = bounded(step->anchorAfter);
    return true;
}

} // namespace textbox
