// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <array>
#include <cstddef>

class QWidget;

namespace accessibility {

// Tells screen readers of something that changed away from the keyboard focus, leaving the
// focus, and the screen reader's own place, where they are. Each message is a notification
// named by it: hidden at rest, of no size and in no layout, so that nobody sees it and a screen
// reader walking the window never meets it, and shown for a moment, which screen readers speak
// as it appears, a new message cutting the one before short. With no assistive technology
// listening it does nothing at all.
class Announcer final {
public:
    // The notifications are made in `parent`, the area of the window the messages are about.
    explicit Announcer(QWidget& parent);

    // Whether anything listens: what a message says need not be worked out otherwise.
    static bool listening();

    void announce(const QString& message);

private:
    // A screen reader asks a notification for its name only when it comes to speak it, which
    // may be after the next message or two: each of the last few keeps a notification of its
    // own, so that each is heard as it was. They belong to the parent.
    std::array<QWidget*, 4> notices_;
    std::size_t next_ = 0;
};

} // namespace accessibility
