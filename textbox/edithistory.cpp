// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#include "textbox/edithistory.h"

namespace textbox {

void EditHistory::record(EditStep step)
{
    // Must come before joinLast(): with the redo steps gone, steps_.back() is the latest step done
    // and done_ equals steps_.size(), so a join leaves done_ right.
    dropRedo();
    overflowed_ = false;
    const bool joined = !separated_ && joinLast(step);
    separated_ = false;
    if (!joined) {
        units_ += step.units();
        steps_.push_back(std::move(step));
        done_ = steps_.size();
    }
    fitCapacity();
}

bool EditHistory::joinLast(const EditStep& step)
{
    if (steps_.empty() || step.kind == EditKind::Other || step.commands.size() != 1)
        return false;
    EditStep& last = steps_.back();
    // The caret and anchor must be exactly where the last step left them; otherwise the two could
    // not be undone as one.
    if (last.commands.empty() || last.caretAfter != step.caretBefore ||
        last.anchorAfter != step.anchorBefore)
        return false;
    if (last.removedSelection) {
        // What follows the removal of a selection goes with it, whatever it is.
        last.kind = step.kind;
        // Cleared so that only the first edit after the removal joins regardless of kind. With
        // "cd" removed at 2, typing "x" adds an Insert command, as a Remove cannot take it in; "y"
        // at 3 then merges into it as "xy".
        last.removedSelection = false;
        if (!mergeLast(step))
            last.commands.push_back(step.commands.front());
    } else if (step.kind != last.kind || !mergeLast(step)) {
        return false;
    }
    last.caretAfter = step.caretAfter;
    last.anchorAfter = step.anchorAfter;
    // Right for both ways of joining, as the text is kept whether it was merged or pushed as a
    // command.
    units_ += step.commands.front().text.size();
    return true;
}

bool EditHistory::mergeLast(const EditStep& step)
{
    EditCommand& previous = steps_.back().commands.back();
    const EditCommand& next = step.commands.front();
    if (previous.kind != next.kind)
        return false;
    switch (step.kind) {
    case EditKind::Typing: // the next letter goes where the last one ended
        if (next.kind != EditCommand::Kind::Insert ||
            next.position != previous.position + previous.text.size())
            return false;
        previous.text.append(next.text);
        break;
    case EditKind::Backspacing: // what goes now stood just before what went
        // Backspacing over "bc" removes "c" at 2, then "b" at 1: 1 + 1 is 2, so the command
        // becomes "bc" at 1.
        if (next.kind != EditCommand::Kind::Remove ||
            next.position + next.text.size() != previous.position)
            return false;
        previous.text.prepend(next.text);
        previous.position = next.position;
        break;
    case EditKind::Deleting: // what goes now stood just after what went
        // Deleting forward leaves the caret in place, so each removal has the same position.
        if (next.kind != EditCommand::Kind::Remove || next.position != previous.position)
            return false;
        previous.text.append(next.text);
        break;
    case EditKind::Other:
        return false;
    }
    return true;
}

void EditHistory::dropRedo()
{
    while (steps_.size() > done_) {
        units_ -= steps_.back().units();
        steps_.pop_back();
    }
}

void EditHistory::fitCapacity()
{
    // With a capacity of 10, steps of 6 and 5 units make 11, so the first goes and 5 remain. If
    // the last remaining step is itself too large, it goes too and overflowed_ is set.
    while (units_ > capacity_ && !steps_.empty()) {
        if (steps_.size() == 1) {
            overflowed_ = true;
            separated_ = true;
        }
        units_ -= steps_.front().units();
        steps_.pop_front();
        // Indexes shift down by one when the front goes, so done_ follows to keep the same
        // boundary between undo and redo.
        if (done_ > 0)
            --done_;
    }
}

void EditHistory::clear()
{
    steps_.clear();
    done_ = 0;
    units_ = 0;
    separated_ = true;
    overflowed_ = false;
}

const EditStep* EditHistory::undo()
{
    if (!canUndo())
        return nullptr;
    separated_ = true;
    overflowed_ = false;
    // The pointer leads into steps_, where the step stays for redo(); it is good only until
    // record() or clear() changes the history.
    return &steps_[--done_];
}

const EditStep* EditHistory::redo()
{
    if (!canRedo())
        return nullptr;
    separated_ = true;
    return &steps_[done_++];
}

} // namespace textbox
