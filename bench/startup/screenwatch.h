// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// What a process shows on an X display, as the X server sees it: when each of its top-level
// windows first has pixels drawn into it (DAMAGE), when the window is unmapped, and when the
// pointer's shape changes (XFIXES).
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include <sys/types.h>

using Clock = std::chrono::steady_clock;

struct _XDisplay;

class ScreenWatch {
public:
    struct Window {
        unsigned long id = 0;
        int width = 0;
        int height = 0;
        Clock::time_point drawn;                 // its first non-empty damage
        std::optional<Clock::time_point> hidden; // unmapped
    };

    // Nothing when there is no display, or it lacks DAMAGE or XFIXES.
    static std::optional<ScreenWatch> open();
    ScreenWatch(ScreenWatch&& other) noexcept;
    ScreenWatch& operator=(ScreenWatch&&) = delete;
    ~ScreenWatch();

    // Forgets what it saw and watches for the windows of `pid` from here on.
    void follow(pid_t pid);

    // Takes in the display's events until `fd` is readable, `done` holds, or `deadline`.
    // Returns whether it stopped for `fd` or `done`.
    bool watchUntil(int fd, Clock::time_point deadline, const std::function<bool()>& done = {});
    // Takes in whatever the server has sent so far.
    void catchUp();

    // The process's windows in the order they were first drawn.
    const std::vector<Window>& windows() const { return drawn_; }
    struct PointerChange {
        Clock::time_point at;
        std::size_t image; // a hash of the pixels it shows
    };
    // Each change of the pointer's shape.
    const std::vector<PointerChange>& pointerChanges() const { return pointer_; }
    // What the pointer showed when follow() was called.
    std::size_t pointerAtStart() const { return pointerAtStart_; }

    // Puts the pointer in the middle of the screen, where the program centres its windows.
    void centrePointer();

private:
    ScreenWatch(_XDisplay* display, int damageEvents, int fixesEvents);
    void takeEvents();
    // Reads the window's _NET_WM_PID into owned_; false when it has none (yet).
    bool readOwner(unsigned long window);
    bool belongsToProcess(unsigned long window);
    std::size_t pointerImage();

    _XDisplay* display_;
    int damageEvents_;
    int fixesEvents_;
    unsigned long pidAtom_;
    pid_t pid_ = -1;
    std::unordered_map<unsigned long, bool> owned_; // window: created by the process
    std::vector<Window> drawn_;
    std::vector<PointerChange> pointer_;
    std::size_t pointerAtStart_ = 0;
};
