// SPDX-FileCopyrightText: 2026 Издательство «Патоморф»
// SPDX-License-Identifier: MIT

#pragma once

// A fresh run time for every test function, with nothing of the last one left over.
#include "forms/runtime.h"

#include <memory>

class FreshRuntime {
public:
    void start();
    void stop();

    forms::Runtime* get() const { return runtime_.get(); }
    forms::Runtime* operator->() const { return runtime_.get(); }

private:
    std::unique_ptr<forms::Runtime> runtime_;
};

// Runs an event loop for a while, as the program's does between events: where unloaded
// forms are deleted. Test code itself runs outside any loop.
void runEventLoop(int milliseconds = 10);
