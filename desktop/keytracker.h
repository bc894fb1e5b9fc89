// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QSet>

class QKeyEvent;

namespace desktop {

// The window system hands a key's release to whichever window has the keyboard when the key is
// lifted, and repeats a held key as pairs of releases and presses: Enter that dismisses a
// message box lifts over the window behind it, and Enter held down would be released many
// times. Qt passes both on as they come.

// Pairs a widget's key releases with the presses it saw: a release counts only where its press
// went, and only the last release of a held key.
class KeyTracker {
public:
    // Call for every key press the widget receives.
    void press(const QKeyEvent& event);
    // Call for every key release; true when the widget saw this key's press.
    bool release(const QKeyEvent& event);
    // The widget lost the keyboard: presses it saw will be released elsewhere.
    void clear() { held_.clear(); }

private:
    QSet<int> held_;
};

} // namespace desktop
