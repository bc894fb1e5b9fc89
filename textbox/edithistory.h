// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include "textbox/editstep.h"

#include <deque>

namespace textbox {

// The undo and redo history of a text box. It keeps at most `capacity` UTF-16 units of
// inserted and removed text; the oldest steps go first, and an edit larger than the whole
// capacity empties the history, so that it cannot be undone.
class EditHistory {
public:
    // Room for replacing a 4 MiB text with another, as one undoable step.
    static constexpr qsizetype defaultCapacity = qsizetype(8) << 20;

    explicit EditHistory(qsizetype capacity = defaultCapacity)
        : capacity_(capacity)
    {
    }

    // Adds a step done just now; drops what could be redone. A step of the same kind as the
    // last one, continuing it at the caret and with nothing in between (see separate()), joins
    // it, and so does any typing or deleting right after a selection was removed.
    void record(EditStep step);
    // The next edit starts a step of its own: the caret moved, or an undo came between.
    void separate() { separated_ = true; }
    void clear();

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    // The step to take back or to do again, which moves to the other side; nullptr when none.
    const EditStep* undo();
    const EditStep* redo();

    // Whether the latest edit was too large for the history, which is why it cannot be undone.
    bool overflowed() const { return overflowed_; }
    qsizetype units() const { return units_; }
    qsizetype capacity() const { return capacity_; }

private:
    bool joinLast(const EditStep& step);
    // Adds the one command of `step` to the last command of the last step, where it continues it.
    bool mergeLast(const EditStep& step);
    void dropRedo();
    void fitCapacity();

    std::deque<EditStep> steps_;
    std::size_t done_ = 0; // steps_[0, done_) can be undone, the rest redone
    qsizetype units_ = 0;
    qsizetype capacity_;
    bool separated_ = true;
    bool overflowed_ = false;
};

} // namespace textbox
