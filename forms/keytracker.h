// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QSet>

class QKeyEvent;

namespace forms {

// Pairs a control's key releases with the presses it saw. A key pressed in one window and
// released in another (Enter that dismisses a message box, then lifts over the window behind
// it) raises no KeyUp in the second: a release counts only where its press went.
class KeyTracker {
public:
    // Call for every key press the control receives.
    void press(const QKeyEvent& event);
    // Call for every key release; true when the control saw this key's press.
    bool release(const QKeyEvent& event);
    // The control lost the keyboard: presses it saw will be released elsewhere.
    void clear() { held_.clear(); }

private:
    QSet<int> held_;
};

} // namespace forms
