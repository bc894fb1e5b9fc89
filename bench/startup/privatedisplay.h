// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// An X server of the bench's own, for a machine without a display: Xvfb on a free display
// number, with a window manager when one is installed, as a desktop has. Sets DISPLAY for
// the bench and what it starts, and ends both servers when it goes.
#include <memory>
#include <string>

#include <sys/types.h>

class PrivateDisplay {
public:
    // Nothing when Xvfb is not installed or does not start.
    static std::unique_ptr<PrivateDisplay> start();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // "Xvfb", or "Xvfb with openbox".
    std::string description() const;

private:
    PrivateDisplay() = default;
    bool startWindowManager();

    pid_t server_ = -1;
    pid_t manager_ = -1;
};
